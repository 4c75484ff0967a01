#pragma once
// Draws the display tree with SDL2's renderer, the 800 by 480 stage stretched to the target and
// aligned top left. Drawings are rasterised once (per drawing and scale) and then blitted.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObject.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace display {

// What the last frame cost: textures copied to the output, and textures made.
struct RenderStats {
    int blits = 0;       // texture copies (drawings, texts, layers, glows)
    int rasterised = 0;  // drawings and texts painted in software this frame
    int layers = 0;      // layers composed this frame
    long largestRaster = 0;  // pixels of the largest drawing rasterised this frame
    size_t cachedBytes = 0;  // drawing, text and glow textures kept after the frame
};

class Renderer {
public:
    // The renderer does not own sdl. contentDir resolves image paths.
    Renderer(SDL_Renderer* sdl, std::string contentDir);
    ~Renderer();
    // Clears and draws the stage into the renderer's whole output (no present).
    void draw(Stage& stage);
    // Optional full-screen overlay drawn after the stage (the simulated ad uses it).
    void setOverlay(const std::function<void(SDL_Renderer*, int w, int h)>& fn);
    const RenderStats& lastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A fingerprint of what the tree would draw: the stage's revision (frames, children, texts) and
// the placement, alpha, visibility, mask and glows of every object that can be seen. Equal
// fingerprints draw the same picture, so a window presents a new frame only when it changes.
uint64_t pictureSignature(const DisplayObject& root);

// Writes the surface to a PNG file, every write and the close checked. False with the reason in
// *error ("cannot write FILE: No space left on device").
bool savePng(SDL_Surface* surface, const std::string& path, std::string* error);

// Renders the stage with the software renderer to a PNG file of width by height pixels.
// Needs no display. Returns false (with a message on stderr) when writing fails.
bool screenshot(Stage& stage, const std::string& contentDir, const std::string& pngPath,
                int width = 800, int height = 480);

}  // namespace display
