#pragma once
// Symbol definitions: what the content files describe and what a Clip instantiates from.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Drawing.h"

namespace display {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct GlowFilter {
    Color color{255, 230, 120, 255};
    double blur = 8;
    double strength = 2;
};

struct TextSpec {
    std::string text;
    double w = 100, h = 24;
    double fontSize = 16;
    bool bold = false;
    Color color{255, 255, 255, 255};
    Align align = Align::Left;
};

// One child placed on a span of its parent's frames. Exactly one of symbol, drawing or text is used.
struct Placement {
    std::string name;    // instance name ("" for anonymous artwork)
    std::string symbol;  // another symbol of the library
    std::optional<Drawing> drawing;
    std::optional<TextSpec> text;
    int from = 1, to = 1;  // inclusive frame span in the parent
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled;  // unset: the kind's default
    std::vector<GlowFilter> filters;
};

struct SymbolDef {
    std::string name;
    std::string file;  // content file it came from, for messages
    int frames = 1;
    std::vector<FrameLabel> labels;  // sorted by frame
    std::vector<Placement> children;  // in depth order, bottom first
    bool stopped = false;  // a new instance holds on frame 1 instead of playing
    std::vector<int> stops;  // frames where a playing clip stops by itself when it enters them
    bool stopsAt(int frame) const {
        for (int f : stops)
            if (f == frame) return true;
        return false;
    }
    std::optional<Rect> mask;  // clip children to this rectangle (local coordinates)
};

using SymbolPtr = std::shared_ptr<const SymbolDef>;

// Looks up symbols by name when a clip creates the children of a frame span.
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    virtual SymbolPtr find(const std::string& name) const = 0;
};

}  // namespace display
