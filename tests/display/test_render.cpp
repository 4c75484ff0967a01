// The renderer: pixels of small fixtures where their shapes are drawn and where they are not,
// through the PNG screenshot and through a renderer kept over several frames (cached layers).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/Content.h"
#include "display/Render.h"
#include "display/Runtime.h"
#include "support/TempDir.h"

using namespace display;

namespace {

const std::string kData = FOURDOORS_TEST_DATA;

struct Px {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Px& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

bool near(Px a, Px b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

Px at(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

const Px kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kMagenta{255, 0, 255},
    kCyan{0, 255, 255}, kOrange{255, 128, 0};

// A software renderer on an 800 by 480 (or other) surface, kept across frames.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    Renderer* renderer;
    Target(int w = 800, int h = 480) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = new Renderer(sdl, kData);
    }
    ~Target() {
        delete renderer;
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Px draw(Stage& st, int x, int y) {
        renderer->draw(st);
        return at(surface, x, y);
    }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::get().reset();
        lib.loadFile(kData + "/scene.json");
        lib.loadFile(kData + "/door.json");
        lib.validate();
        scene = lib.create("Scene");
        Runtime::get().stage().addChild(scene);
    }
    Stage& stage() { return Runtime::get().stage(); }

    // Writes a screenshot and reads it back as ARGB8888.
    SDL_Surface* shoot(int w = 800, int h = 480) {
        TempDir folder("fd-render");
        std::string path = folder.file(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        EXPECT_TRUE(screenshot(stage(), kData, path, w, h));
        SDL_Surface* raw = IMG_Load(path.c_str());
        EXPECT_TRUE(raw) << IMG_GetError();
        if (!raw) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, h);
        return s;
    }

    Library lib;
    ClipPtr scene;
};

struct Probe {
    const char* what;
    int x, y;
    Px expected;
    int tolerance;
};

// Where the fixture's shapes are, in stage units, and what lies just outside them.
const std::vector<Probe> kSceneProbes = {
    {"red rect", 70, 50, kRed, 0},
    {"right of the red rect", 130, 50, kBlack, 0},
    {"below the red rect", 70, 85, kBlack, 0},
    {"blue ellipse centre", 300, 100, kBlue, 0},
    {"blue ellipse near its right end", 345, 100, kBlue, 0},
    {"beyond the ellipse's short radius", 300, 135, kBlack, 0},
    {"beyond the ellipse's long radius", 355, 100, kBlack, 0},
    {"clip scaled 2x, inside", 535, 85, kGreen, 0},
    {"clip scaled 2x, just outside", 545, 60, kBlack, 0},
    {"invisible child", 630, 330, kBlack, 0},
    {"masked child, inside the mask", 425, 325, kMagenta, 0},
    {"masked child, beyond the mask", 460, 360, kBlack, 0},
    {"masked child, below the mask", 425, 365, kBlack, 0},
    {"rotated bar", 695, 150, kCyan, 0},
    {"beside the rotated bar", 705, 150, kBlack, 0},
    {"above the rotated bar", 695, 95, kBlack, 0},
    {"white at alpha 0.5", 30, 430, {128, 128, 128}, 3},
    {"gradient top", 130, 401, {0, 0, 0}, 12},
    {"gradient middle", 130, 430, {128, 128, 128}, 12},
    {"gradient bottom", 130, 459, {255, 255, 255}, 12},
    {"ring outline", 280, 430, kOrange, 2},
    {"inside the unfilled ring", 250, 430, kBlack, 0},
    {"outside the ring", 290, 430, kBlack, 0},
};

void checkProbes(SDL_Surface* s, double kx, double ky) {
    for (const Probe& p : kSceneProbes) {
        int x = static_cast<int>(p.x * kx), y = static_cast<int>(p.y * ky);
        Px got = at(s, x, y);
        EXPECT_TRUE(near(got, p.expected, p.tolerance))
            << p.what << " at (" << x << ", " << y << "): got " << got << ", expected " << p.expected;
    }
}

// Bright pixels in a stage rectangle.
int brightIn(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Px p = at(s, x, y);
            if (p.r > 160 && p.g > 160 && p.b > 160) ++n;
        }
    return n;
}

TEST_F(RenderTest, ScreenshotShowsTheShapesWhereTheyAre) {
    SDL_Surface* s = shoot();
    ASSERT_TRUE(s);
    checkProbes(s, 1, 1);
    // "Hello" at 32 units from (22, 202): glyphs in its first 100 units, nothing further right.
    EXPECT_GT(brightIn(s, 20, 200, 120, 240), 150);
    EXPECT_EQ(brightIn(s, 130, 200, 220, 240), 0);
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, StageIsStretchedToTheOutputTopLeft) {
    SDL_Surface* s = shoot(400, 960);  // half as wide, twice as tall
    ASSERT_TRUE(s);
    checkProbes(s, 0.5, 2);
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, CachedFramesMatchTheFirstAndFollowChanges) {
    Target t;
    t.renderer->draw(stage());
    SDL_Surface* first = SDL_ConvertSurfaceFormat(t.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int i = 0; i < 5; ++i) t.renderer->draw(stage());  // the still stage is now one layer
    int off = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            if (!near(at(t.surface, x, y), at(first, x, y), 2)) ++off;
    EXPECT_EQ(off, 0);
    SDL_FreeSurface(first);
    checkProbes(t.surface, 1, 1);

    // A change shows on the very next frame, and after the stage settles again.
    scene->getChildByName("red")->x = 200;
    EXPECT_TRUE(near(t.draw(stage(), 270, 50), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 70, 50), kBlack, 0));
    for (int i = 0; i < 4; ++i) t.renderer->draw(stage());
    EXPECT_TRUE(near(at(t.surface, 270, 50), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 70, 50), kBlack, 0));

    scene->getChildByName("hidden")->visible = true;
    EXPECT_TRUE(near(t.draw(stage(), 630, 330), (Px{255, 255, 0}), 0));
    scene->clip("window")->mask.reset();
    EXPECT_TRUE(near(t.draw(stage(), 460, 360), kMagenta, 0));
}

TEST_F(RenderTest, ComposedLayerKeepsHalfTransparentColours) {
    stage().removeChild(scene.get());
    auto bg = std::make_shared<Shape>();
    bg->drawing.prims.push_back(Primitive{});
    bg->drawing.prims[0].w = 800, bg->drawing.prims[0].h = 480;
    bg->drawing.prims[0].fill = {Fill::Kind::Solid, {0, 0, 255, 255}, {}, 90};
    auto mover = std::make_shared<Shape>(bg->drawing);
    mover->drawing.prims[0].w = mover->drawing.prims[0].h = 10;
    mover->drawing.prims[0].fill.c1 = {255, 0, 0, 255};
    auto group = std::make_shared<Clip>();
    for (int i = 0; i < 2; ++i) {  // far apart, so the layer has empty, opaque and blended parts
        auto half = std::make_shared<Shape>(bg->drawing);
        half->drawing.prims[0].w = half->drawing.prims[0].h = 100;
        half->drawing.prims[0].fill.c1 = {255, 255, 255, static_cast<uint8_t>(i ? 255 : 128)};
        half->x = 100 + 300 * i;
        half->y = 100;
        group->addChild(half);
    }
    group->alpha = 0.5;
    stage().addChild(bg);
    stage().addChild(mover);
    stage().addChild(group);

    Target t;
    // White at 50% inside a group at 50%: a quarter of white over blue, every frame, while the
    // moving square keeps the stage from settling and the group is served from its layer.
    for (int i = 0; i < 8; ++i) {
        mover->x = 10.0 * i;
        Px p = t.draw(stage(), 150, 150);
        EXPECT_TRUE(near(p, (Px{64, 64, 255}), 3)) << "frame " << i << ": " << p;
        EXPECT_TRUE(near(at(t.surface, 450, 150), (Px{128, 128, 255}), 3)) << "frame " << i;
        EXPECT_TRUE(near(at(t.surface, 10 * i + 5, 5), kRed, 0)) << "frame " << i;
        EXPECT_TRUE(near(at(t.surface, 300, 150), kBlue, 0)) << "frame " << i;
        EXPECT_TRUE(near(at(t.surface, 150, 250), kBlue, 0)) << "frame " << i;
    }
    EXPECT_EQ(t.renderer->lastFrame().rasterised, 0);
    EXPECT_LE(t.renderer->lastFrame().blits, 4);  // background, mover, the group's layer
}

// An opaque shape faded by its alpha (a light over the whole view) is blended by that alpha
// every frame as it changes, whether its texture is opaque edge to edge (larger than the view,
// rasterised only where it meets it) or has a transparent rim (the view's size); faded inside a
// composed layer it leaves the layer transparent around it.
TEST_F(RenderTest, AnOpaqueShapeFadedByItsAlphaBlendsOnTheOutputAndInALayer) {
    stage().removeChild(scene.get());
    auto rect = [](double x, double y, double w, double h, Color c) {
        auto s = std::make_shared<Shape>();
        s->drawing.prims.push_back(Primitive{});
        Primitive& p = s->drawing.prims[0];
        p.x = x, p.y = y, p.w = w, p.h = h;
        p.fill = {Fill::Kind::Solid, c, {}, 90};
        return s;
    };
    const Color white{255, 255, 255, 255};
    struct Case {
        const char* what;
        double x, y, w, h;
    };
    for (const Case& c : {Case{"larger than the view", -800, -480, 2400, 1440}, Case{"the view's size", 0, 0, 800, 480}}) {
        Runtime::get().reset();
        auto bg = rect(0, 0, 800, 480, {0, 0, 255, 255});
        auto light = rect(c.x, c.y, c.w, c.h, white);
        stage().addChild(bg);
        stage().addChild(light);
        Target t;
        for (double a : {0.25, 0.5, 0.75, 0.5}) {
            light->alpha = a;
            int v = static_cast<int>(255 * a + 0.5);
            for (auto [x, y] : {std::pair{400, 240}, std::pair{30, 20}, std::pair{790, 470}}) {
                Px p = t.draw(stage(), x, y);
                EXPECT_TRUE(near(p, (Px{v, v, 255}), 2)) << c.what << ", alpha " << a << " at " << x << ", " << y << ": " << p;
            }
        }
    }

    Runtime::get().reset();
    stage().addChild(rect(0, 0, 800, 480, {0, 0, 255, 255}));
    auto mover = rect(0, 0, 10, 10, {255, 0, 0, 255});
    stage().addChild(mover);
    auto group = std::make_shared<Clip>();
    auto faded = rect(100, 100, 200, 200, white);
    faded->alpha = 0.5;
    group->addChild(faded);
    group->addChild(rect(500, 100, 20, 20, white));
    stage().addChild(group);
    Target t;
    for (int i = 0; i < 8; ++i) {  // the moving square keeps the stage from settling into one layer
        mover->x = 10.0 * i;
        Px p = t.draw(stage(), 228, 228);
        EXPECT_TRUE(near(p, (Px{128, 128, 255}), 3)) << "frame " << i << ": " << p;
        EXPECT_TRUE(near(at(t.surface, 450, 228), kBlue, 0)) << "frame " << i;
    }
}

TEST_F(RenderTest, StillStageIsOneCopyAndChangesRedrawOnlyWhatChanged) {
    Target t;
    t.renderer->draw(stage());
    EXPECT_GT(t.renderer->lastFrame().rasterised, 5);  // the first frame makes the textures
    for (int i = 0; i < 3; ++i) t.renderer->draw(stage());
    EXPECT_EQ(t.renderer->lastFrame().blits, 1);
    EXPECT_EQ(t.renderer->lastFrame().rasterised, 0);
    EXPECT_EQ(t.renderer->lastFrame().layers, 0);
    scene->getChildByName("red")->y = 30;  // a move blits the unchanged drawing again
    t.renderer->draw(stage());
    EXPECT_EQ(t.renderer->lastFrame().rasterised, 0);
    EXPECT_TRUE(near(at(t.surface, 70, 85), kRed, 0));
    scene->getChildByName("red")->scaleX = 1.5;  // a new scale is rasterised once
    t.renderer->draw(stage());
    EXPECT_EQ(t.renderer->lastFrame().rasterised, 1);
    EXPECT_TRUE(near(at(t.surface, 160, 50), kRed, 0));
}

TEST_F(RenderTest, GlowShinesAroundItsObjectOnly) {
    stage().removeChild(scene.get());
    auto sq = std::make_shared<Shape>();
    sq->drawing.prims.push_back(Primitive{});
    sq->drawing.prims[0].w = sq->drawing.prims[0].h = 40;
    sq->drawing.prims[0].fill = {Fill::Kind::Solid, {0, 0, 255, 255}, {}, 90};
    sq->x = sq->y = 100;
    sq->filters.push_back(GlowFilter{{255, 255, 0, 255}, 10, 2});
    stage().addChild(sq);
    Target t;
    EXPECT_TRUE(near(t.draw(stage(), 120, 120), kBlue, 0));  // the object above its glow
    Px halo = at(t.surface, 143, 120);
    EXPECT_GT(halo.r, 60) << halo;
    EXPECT_GT(halo.g, 60) << halo;
    EXPECT_LT(halo.b, 40) << halo;
    EXPECT_TRUE(near(at(t.surface, 170, 120), kBlack, 0));
    sq->filters.clear();
    EXPECT_TRUE(near(t.draw(stage(), 143, 120), kBlack, 0));
}

TEST_F(RenderTest, ImagesFillTheirBox) {
    stage().removeChild(scene.get());
    ClipPtr pic = lib.create("Picture");
    pic->x = 100, pic->y = 100;
    stage().addChild(pic);
    SDL_Surface* s = shoot();
    ASSERT_TRUE(s);
    EXPECT_TRUE(near(at(s, 105, 110), kRed, 0)) << at(s, 105, 110);
    EXPECT_TRUE(near(at(s, 135, 110), kBlue, 0)) << at(s, 135, 110);
    EXPECT_TRUE(near(at(s, 145, 110), kBlack, 0));
    EXPECT_TRUE(near(at(s, 105, 125), kBlack, 0));
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, TextChangesAreDrawn) {
    Target t;
    TextPtr caption = scene->text("caption");
    ASSERT_TRUE(caption);
    t.renderer->draw(stage());
    EXPECT_GT(brightIn(t.surface, 20, 200, 120, 240), 150);
    caption->setText("");
    t.renderer->draw(stage());
    EXPECT_EQ(brightIn(t.surface, 20, 200, 220, 240), 0);
    caption->setText("Hello Hello");
    t.renderer->draw(stage());
    EXPECT_GT(brightIn(t.surface, 130, 200, 220, 240), 50);
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePathFails) {
    EXPECT_FALSE(screenshot(stage(), kData, "/no/such/folder/shot.png"));
}

}  // namespace

// ---------------------------------------------------------------- change detection

// Every change a player could see moves the picture's fingerprint; a tree left alone keeps it.
// Game code sets placement fields directly, so those are not announced to the tree.
struct Change {
    const char* what;
    void (*apply)(Clip& scene);
};

const std::vector<Change> kVisibleChanges = {
    {"a move", [](Clip& s) { s.getChildByName("red")->x += 1; }},
    {"a scale", [](Clip& s) { s.getChildByName("box")->scaleY = 3; }},
    {"a rotation", [](Clip& s) { s.getChildByName("bar")->rotation = 45; }},
    {"an alpha", [](Clip& s) { s.getChildByName("half")->alpha = 0.25; }},
    {"shown", [](Clip& s) { s.getChildByName("hidden")->visible = true; }},
    {"hidden", [](Clip& s) { s.getChildByName("blue")->visible = false; }},
    {"a mask moved", [](Clip& s) { s.getChildByName("window")->mask->w = 20; }},
    {"a glow added", [](Clip& s) { s.getChildByName("red")->filters.push_back(GlowFilter{}); }},
    {"a text", [](Clip& s) { s.text("caption")->setText("Bye"); }},
    {"a child removed", [](Clip& s) { s.removeChild(s.getChildByName("ring").get()); }},
    {"a child added", [](Clip& s) { s.addChild(std::make_shared<Shape>(Drawing{})); }},
    {"the order of children", [](Clip& s) { s.setChildIndex(s.getChildByName("red").get(), 5); }},
    {"a nested move", [](Clip& s) { s.clip("box")->getChildAt(0)->y = 4; }},
};

TEST_F(RenderTest, PictureSignatureFollowsEveryVisibleChangeAndOnlyThose) {
    const uint64_t still = pictureSignature(stage());
    EXPECT_EQ(pictureSignature(stage()), still);
    Runtime::get().advance(1000);  // frames run, nothing moves
    EXPECT_EQ(pictureSignature(stage()), still);
    for (const Change& c : kVisibleChanges) {
        Runtime::get().reset();  // a fresh scene for each change
        scene = lib.create("Scene");
        stage().addChild(scene);
        const uint64_t before = pictureSignature(stage());
        c.apply(*scene);
        EXPECT_NE(pictureSignature(stage()), before) << c.what;
    }
}

// ---------------------------------------------------------------- what the cache keeps

Drawing square(double x, double y, double side, Color c) {
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.x = x, p.y = y, p.w = p.h = side;
    p.fill = {Fill::Kind::Solid, c, {}, 90};
    Drawing d;
    d.prims.push_back(p);
    return d;
}

// A scene of twelve large squares (about 7 MB of textures), then a scene of one small square:
// the first scene's drawings are let go, and coming back to it draws it right again.
TEST_F(RenderTest, DrawingsOfAFormerSceneAreLetGoAndComeBackWhenItDoes) {
    stage().removeChild(scene.get());
    auto big = std::make_shared<Container>();
    for (int i = 0; i < 12; ++i) {
        auto sq = std::make_shared<Shape>(square(0, 0, 380 + i, {255, 0, 0, 255}));
        sq->x = i * 30;
        big->addChild(sq);
    }
    auto small = std::make_shared<Shape>(square(600, 400, 40, {0, 0, 255, 255}));
    Target t;
    stage().addChild(big);
    t.renderer->draw(stage());
    EXPECT_GT(t.renderer->lastFrame().cachedBytes, size_t{6} << 20);
    stage().removeChild(big.get());
    stage().addChild(small);
    EXPECT_TRUE(near(t.draw(stage(), 620, 420), kBlue, 0));
    EXPECT_LT(t.renderer->lastFrame().cachedBytes, size_t{5} << 20);
    stage().removeChild(small.get());
    stage().addChild(big);
    EXPECT_TRUE(near(t.draw(stage(), 100, 100), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 600, 100), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 620, 420), kBlack, 0));
}

// A shape far larger than the stage turning a little every frame (rays behind a message) is
// rasterised only where it shows, and a turn's texture goes once the next turn is drawn.
TEST_F(RenderTest, ALargeTurningShapeKeepsOnlyTheTextureOnView) {
    stage().removeChild(scene.get());
    auto rays = std::make_shared<Shape>(square(-600, -600, 1200, {0, 255, 0, 255}));
    rays->x = 400, rays->y = 240;
    stage().addChild(rays);
    Target t;
    size_t most = 0;
    for (int i = 1; i <= 12; ++i) {
        rays->rotation = i * 3;
        EXPECT_TRUE(near(t.draw(stage(), 400, 240), kGreen, 0)) << "turn " << i;
        EXPECT_TRUE(near(at(t.surface, 2, 2), kGreen, 0)) << "turn " << i;  // the corners are covered
        EXPECT_TRUE(near(at(t.surface, 797, 477), kGreen, 0)) << "turn " << i;
        most = std::max(most, t.renderer->lastFrame().cachedBytes);
    }
    // One stage-sized texture at a time (800 by 480 pixels and a margin), not one per turn of a
    // square 1700 pixels across.
    EXPECT_LT(most, size_t{2} << 20);
}

// A child that moves for a frame now and then splits its siblings' layer in two and lets it
// merge again; composing those layers every time costs more than it saves, so the renderer holds
// off and composes that container's runs less and less often.
TEST_F(RenderTest, RunsThatKeepBreakingUpAreComposedLessOften) {
    stage().removeChild(scene.get());
    auto row = std::make_shared<Container>();
    for (int i = 0; i < 8; ++i) {
        auto sq = std::make_shared<Shape>(square(0, 0, 60, {255, 0, 0, 255}));
        sq->x = 20 + i * 90;
        row->addChild(sq);
    }
    stage().addChild(row);
    auto mover = row->getChildAt(4);
    Target t;
    int composed = 0;
    for (int f = 0; f < 120; ++f) {
        if (f % 4 == 0) mover->y = (f / 4) % 2 ? 100 : 0;
        t.renderer->draw(stage());
        composed += t.renderer->lastFrame().layers;
    }
    EXPECT_LT(composed, 30);
    // The picture is right all the same.
    EXPECT_TRUE(near(at(t.surface, 400, 30), kBlack, 0));
    EXPECT_TRUE(near(at(t.surface, 400, 130), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 50, 30), kRed, 0));
    EXPECT_TRUE(near(at(t.surface, 680, 30), kRed, 0));
}

// An animation drawn frame by frame, played over and over, whose frames together pass the spare
// budget: each frame would be let go before its turn came round again and be rasterised anew on
// every loop. Frames that come back are kept while the loop goes on, within a budget of their
// own, and let go once it stops.
TEST_F(RenderTest, AnAnimationPlayedOverAndOverKeepsItsFramesWhileItPlays) {
    stage().removeChild(scene.get());
    struct Case {
        const char* what;
        double side;     // of each frame's square, in pixels
        bool keptWhole;  // all its frames fit the budget of returning textures
    };
    const Case cases[] = {
        {"twelve frames of 0.4 MB", 300, true},
        {"twelve frames of 2.3 MB", 760, false},
    };
    for (const Case& c : cases) {
        std::vector<ObjPtr> frames;
        for (int i = 0; i < 12; ++i)
            frames.push_back(std::make_shared<Shape>(square(0, 0, c.side - i, {255, 0, 0, 255})));
        Target t;
        size_t most = 0;
        auto loop = [&] {
            int made = 0;
            for (const ObjPtr& f : frames) {
                stage().addChild(f);
                EXPECT_TRUE(near(t.draw(stage(), static_cast<int>(c.side) - 13, 10), kRed, 0)) << c.what;
                EXPECT_TRUE(near(at(t.surface, static_cast<int>(c.side) + 1, 10), kBlack, 0)) << c.what;
                made += t.renderer->lastFrame().rasterised;
                most = std::max(most, t.renderer->lastFrame().cachedBytes);
                stage().removeChild(f.get());
            }
            return made;
        };
        EXPECT_EQ(loop(), 12) << c.what;  // the first time round
        loop();                           // each frame let go once, and made again
        int later = loop() + loop();
        if (c.keptWhole) EXPECT_EQ(later, 0) << c.what;
        else EXPECT_GT(later, 0) << c.what;
        // The spare and returning budgets (2 MB and 16 MB) and the frame on view, whatever the loop.
        EXPECT_LT(most, size_t{21} << 20) << c.what;
        // Stopped: after a few seconds of another picture, its frames are let go.
        auto still = std::make_shared<Shape>(square(600, 400, 40, {0, 0, 255, 255}));
        stage().addChild(still);
        for (int f = 0; f < 100; ++f) t.renderer->draw(stage());
        EXPECT_LT(t.renderer->lastFrame().cachedBytes, size_t{3} << 20) << c.what;
        stage().removeChild(still.get());
    }
}
