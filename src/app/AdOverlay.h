#pragma once
// The simulated ad as a player sees it: a full-screen cover of our own drawing over the stage.
#include <string>

struct SDL_Renderer;

namespace display {
class Stage;
}

namespace app {

// Draws the ad that covers the screen, if any, over the whole output (w by h pixels).
void drawAdCover(SDL_Renderer* sdl, int w, int h);

// The stage and any ad over it, rendered to a PNG of 800 by 480 pixels. False with the reason.
bool screenshotPng(display::Stage& stage, const std::string& contentDir, const std::string& path,
                   std::string* error);

// The first frame drawn off screen (for the start-up measurement). False with the reason.
bool drawOffscreen(display::Stage& stage, const std::string& contentDir, std::string* error);

}  // namespace app
