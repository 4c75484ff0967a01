#pragma once
// The simulated ads as a player sees them, drawn over the stage: the AdMob banner on the bottom
// edge where the network placed it, and a full-screen cover for an interstitial or a video.
#include <cstdint>
#include <string>

struct SDL_Renderer;

namespace display {
class Stage;
}

namespace app {

// Draws the loaded banner and the ad that covers the screen, if any, over the whole output
// (w by h pixels, the stage stretched to it).
void drawAdCover(SDL_Renderer* sdl, int w, int h);
// Changes whenever what drawAdCover draws changes (a cover changes every frame while it shows:
// its time bar runs).
uint64_t adOverlaySignature();

// The stage and any ad over it, rendered to a PNG of 800 by 480 pixels. False with the reason.
bool screenshotPng(display::Stage& stage, const std::string& contentDir, const std::string& path,
                   std::string* error);

// The first frame drawn off screen (for the start-up measurement). False with the reason.
bool drawOffscreen(display::Stage& stage, const std::string& contentDir, std::string* error);

}  // namespace app
