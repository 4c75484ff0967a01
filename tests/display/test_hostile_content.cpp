// Content that asks for more than any scene needs: a clear load error naming the file and the
// symbol, before anything is allocated for it; a shape scaled far beyond the stage draws with a
// canvas no larger than the part of it on the stage; a picture that cannot be written fails.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "display/Content.h"
#include "display/Render.h"
#include "display/Runtime.h"

using namespace display;

namespace {

struct HostileContent {
    const char* name;
    std::string symbol;  // the body of symbol "S"
    std::string message;  // empty: the content loads
};

std::ostream& operator<<(std::ostream& o, const HostileContent& c) { return o << c.name; }

std::string rect(const std::string& geometry, const std::string& more = "") {
    return R"({"children": [{"draw": [{"rect": )" + geometry + R"(, "fill": "#ff0000"}])" + more + "}]}";
}

std::vector<HostileContent> hostileContent() {
    return {
        {"a_billion_frames", R"({"frames": 1e9})", "'frames' must be from 1 to 10000, not 1000000000"},
        {"one_frame_too_many", R"({"frames": 10001})", "'frames' must be from 1 to 10000"},
        {"the_most_frames", R"({"frames": 10000})", ""},
        {"scaled_a_million_times", rect("[0, 0, 10, 10]", R"(, "scaleX": 1e6, "scaleY": 1e6)"),
         "'scaleX' must lie within -1000..1000"},
        {"scaled_down_a_million_times_the_other_way", rect("[0, 0, 10, 10]", R"(, "scaleY": -1e6)"),
         "'scaleY' must lie within -1000..1000"},
        {"scaled_at_the_limit", rect("[0, 0, 10, 10]", R"(, "scaleX": 1000, "scaleY": -1000)"), ""},
        {"a_rectangle_a_billion_wide", rect("[0, 0, 1e9, 10]"), "'rect' must lie within -100000..100000"},
        {"placed_a_billion_away", rect("[0, 0, 10, 10]", R"(, "x": -1e9)"), "'x' must lie within -100000..100000"},
        {"a_polygon_point_far_out", R"({"children": [{"draw": [{"poly": [0, 0, 10, 0, 1e12, 10], "fill": "#ffffff"}]}]})",
         "'poly' must lie within -100000..100000"},
        {"text_a_million_units_high",
         R"({"children": [{"name": "t", "text": {"text": "x", "size": 1e6}}]})", "'size' must lie within -1000..1000"},
        {"glow_blurred_a_million_units",
         R"({"children": [{"draw": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}], "glow": {"blur": 1e6}}]})",
         "'blur' must lie within -1000..1000"},
        {"a_mask_of_a_billion", R"({"mask": [0, 0, 1e9, 1e9]})", "'mask' must lie within -100000..100000"},
        // A comment is not looked into, but it is parsed: past the quick parser's cap the slow one
        // stops too, instead of building the lists one level after another.
        {"a_comment_nested_300_deep", R"({"_c": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "nests deeper than 256 levels"},
        {"a_comment_nested_200_deep", R"({"_c": )" + std::string(200, '[') + std::string(200, ']') + "}", ""},
    };
}

class HostileSymbol : public testing::TestWithParam<HostileContent> {};

TEST_P(HostileSymbol, IsRefusedNamingTheFileAndSymbol) {
    const HostileContent& c = GetParam();
    Library lib;
    const std::string text = R"({"symbols": {"S": )" + c.symbol + "}}";
    if (c.message.empty()) {
        EXPECT_NO_THROW(lib.loadText(text, "hostile.json"));
        return;
    }
    try {
        lib.loadText(text, "hostile.json");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "hostile.json");
        EXPECT_EQ(e.symbol(), "S");
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, HostileSymbol, testing::ValuesIn(hostileContent()),
                         [](const auto& info) { return std::string(info.param.name); });

// A 10 by 10 square under two scales of 1000 (each within the bounds) covers the stage a million
// times over: only the part on the stage is rasterised, and it is drawn where it lies.
TEST(HostileRender, AShapeScaledFarBeyondTheStageIsRasterisedOnlyWhereItCanBeSeen) {
    Runtime::get().reset();
    Library lib;
    lib.loadText(R"({"symbols": {
        "Inner": {"children": [{"draw": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}], "scaleX": 1000, "scaleY": 1000}]},
        "Outer": {"children": [{"symbol": "Inner", "scaleX": 1000, "scaleY": 1000, "x": 400, "y": -50000}]}
    }})",
                 "huge.json");
    lib.validate();
    Stage& stage = Runtime::get().stage();
    stage.addChild(lib.create("Outer"));

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(sdl, "");
        renderer.draw(stage);
        // The square's left edge is at stage x 400: black to its left, red to its right.
        auto pixel = [&](int x, int y) { return static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x]; };
        Uint8 r, g, b;
        SDL_GetRGB(pixel(600, 240), surface->format, &r, &g, &b);
        EXPECT_EQ(r, 255);
        EXPECT_EQ(g, 0);
        SDL_GetRGB(pixel(200, 240), surface->format, &r, &g, &b);
        EXPECT_EQ(r, 0);
        EXPECT_GT(renderer.lastFrame().largestRaster, 0);
        EXPECT_LE(renderer.lastFrame().largestRaster, 810L * 490) << "no larger than the stage and a margin";

        // Held still, it is not rasterised again.
        renderer.draw(stage);
        EXPECT_EQ(renderer.lastFrame().rasterised, 0);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Runtime::get().reset();
}

// A picture written to a full disk is not reported as written.
TEST(HostileRender, AScreenshotToAFullDiskFails) {
    Runtime::get().reset();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(screenshot(Runtime::get().stage(), "", "/dev/full"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write /dev/full: No space left on device"), std::string::npos) << err;
}

}  // namespace
