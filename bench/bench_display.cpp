// fourdoors_bench: the costs of a frame, each beside an empty frame (clear and present on the
// software renderer at 800 by 480) measured in the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/Content.h"
#include "display/Render.h"
#include "display/Runtime.h"

using namespace display;

namespace {

// ---------------------------------------------------------------- fixtures

// 30 groups of 10 playing clips of 4 frames; their artwork changes span every 2 frames.
const char* kClipTree = R"({"symbols": {
  "Spinner": {"frames": 4, "children": [
    {"name": "on", "draw": [{"ellipse": [10, 10, 10, 10], "fill": "#ffcc00"}], "frames": [1, 2]},
    {"name": "off", "draw": [{"rect": [0, 0, 20, 20], "fill": "#806000"}], "frames": [3, 4]}]},
  "Group": {"children": [
    {"name": "s0", "symbol": "Spinner", "x": 0},   {"name": "s1", "symbol": "Spinner", "x": 24},
    {"name": "s2", "symbol": "Spinner", "x": 48},  {"name": "s3", "symbol": "Spinner", "x": 72},
    {"name": "s4", "symbol": "Spinner", "x": 96},  {"name": "s5", "symbol": "Spinner", "x": 120},
    {"name": "s6", "symbol": "Spinner", "x": 144}, {"name": "s7", "symbol": "Spinner", "x": 168},
    {"name": "s8", "symbol": "Spinner", "x": 192}, {"name": "s9", "symbol": "Spinner", "x": 216}]}
}})";

int gCallbacks = 0;

void buildClipTree(Library& lib) {
    Runtime::get().reset();
    lib = Library();
    lib.loadText(kClipTree, "clip-tree.json");
    lib.validate();
    Stage& st = Runtime::get().stage();
    for (int g = 0; g < 30; ++g) {
        ClipPtr group = lib.create("Group");
        group->x = 10 + (g % 3) * 260;
        group->y = 10 + (g / 3) * 46;
        st.addChild(group);
        for (int i = 0; i < 10; ++i) {
            ClipPtr s = group->clip("s" + std::to_string(i));
            s->addFrameScript(1, [] { ++gCallbacks; });
            s->addFrameScript(3, [] { ++gCallbacks; });
        }
    }
}

// A room as the levels draw them: wall and floor gradients, a bookshelf, floor tiles, a window,
// lamps, a door with a flickering flame, objects placed as nested clips, the countdown and the
// inventory strip with its masked page. About 300 drawn shapes.
std::string busyRoomJson() {
    std::ostringstream j;
    j << R"({"symbols": {
  "Book": {"children": [{"draw": [{"rect": [0, 0, 12, 44], "fill": {"linear": ["#8a3030", "#502020"], "angle": 0},
            "stroke": "#301010", "width": 1}, {"rect": [2, 8, 8, 3], "fill": "#e0c080"}]}]},
  "Tile": {"children": [{"draw": [{"poly": [0, 0, 70, 0, 80, 30, -10, 30], "fill": "#a08060", "stroke": "#705030", "width": 1.5}]}]},
  "Vase": {"children": [
    {"draw": [{"ellipse": [15, 30, 14, 18], "fill": {"radial": ["#80c0ff", "#204080"]}}]},
    {"draw": [{"rect": [9, 4, 12, 12], "radius": 3, "fill": "#3060a0"}]},
    {"name": "shine", "draw": [{"ellipse": [10, 26, 3, 6], "fill": "#ffffff80"}]}]},
  "Flame": {"frames": 2, "children": [
    {"draw": [{"ellipse": [0, 0, 6, 10], "fill": {"radial": ["#ffffa0", "#ff8000"]}}], "frames": [1, 1]},
    {"draw": [{"ellipse": [0, -2, 5, 12], "fill": {"radial": ["#ffffc0", "#ff6000"]}}], "frames": [2, 2]}]},
  "Lamp": {"children": [
    {"draw": [{"line": [0, 0, 0, 60], "stroke": "#303030", "width": 2}]},
    {"draw": [{"poly": [-20, 60, 20, 60, 30, 90, -30, 90], "fill": {"linear": ["#f0e0a0", "#c0a060"]}}]},
    {"name": "flame", "symbol": "Flame", "x": 0, "y": 100}]},
  "Slot": {"children": [{"draw": [{"rect": [0, 0, 60, 60], "radius": 8, "fill": "#30304080", "stroke": "#8080a0", "width": 2}]}]},
  "Strip": {"mask": [0, 0, 70, 399], "children": [)";
    for (int i = 0; i < 10; ++i)
        j << (i ? "," : "") << R"({"name": "nn)" << i << R"(", "symbol": "Slot", "x": 5, "y": )" << 5 + i * 79.8 << "}";
    j << R"(]},
  "Room": {"children": [
    {"draw": [{"rect": [0, 0, 700, 330], "fill": {"linear": ["#d8c8a8", "#a89878"]}},
              {"rect": [0, 330, 700, 150], "fill": {"linear": ["#806040", "#504030"]}}]},
    {"draw": [{"rect": [420, 40, 200, 150], "radius": 6, "fill": {"linear": ["#a0d0ff", "#e0f0ff"]}, "stroke": "#604020", "width": 8},
              {"line": [520, 40, 520, 190], "stroke": "#604020", "width": 6},
              {"line": [420, 115, 620, 115], "stroke": "#604020", "width": 6}]},
    {"draw": [{"rect": [40, 60, 300, 230], "fill": "#6a4a2a", "stroke": "#3a2010", "width": 4},
              {"rect": [48, 118, 284, 6], "fill": "#3a2010"}, {"rect": [48, 176, 284, 6], "fill": "#3a2010"},
              {"rect": [48, 234, 284, 6], "fill": "#3a2010"}]})";
    // 4 shelves of 20 books
    for (int s = 0; s < 4; ++s)
        for (int b = 0; b < 20; ++b)
            j << R"(, {"symbol": "Book", "x": )" << 52 + b * 14 << R"(, "y": )" << 72 + s * 58 << R"(, "scaleY": )"
              << (0.8 + 0.01 * ((b * 7 + s * 3) % 20)) << "}";
    // floor: 6 rows of 10 tiles
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c)
            j << R"(, {"symbol": "Tile", "x": )" << c * 72 - 20 + r * 4 << R"(, "y": )" << 335 + r * 24 << "}";
    // vases on the floor and the shelf top
    for (int v = 0; v < 12; ++v)
        j << R"(, {"name": "vase)" << v << R"(", "symbol": "Vase", "x": )" << 60 + v * 50 << R"(, "y": )" << (v % 2 ? 20 : 390)
          << R"(, "rotation": )" << (v % 3) * 5 << "}";
    j << R"(, {"name": "lampL", "symbol": "Lamp", "x": 380, "y": 0}, {"name": "lampR", "symbol": "Lamp", "x": 660, "y": 0})";
    j << R"(, {"name": "door", "draw": [{"rect": [600, 170, 90, 200], "radius": 4, "fill": {"linear": ["#7a4a2a", "#5a3010"]},
              "stroke": "#3a2010", "width": 3}, {"ellipse": [675, 270, 6, 6], "fill": {"radial": ["#fff0a0", "#a08020"]}}],
              "glow": {"color": "#ffe080", "blur": 8, "strength": 1}})";
    j << R"(, {"name": "note", "text": {"text": "The key is under the third book", "w": 200, "h": 40, "size": 16, "color": "#202020"}, "x": 430, "y": 200})";
    j << R"(]},
  "Busy": {"children": [
    {"name": "room", "symbol": "Room"},
    {"draw": [{"rect": [700, 0, 100, 480], "fill": {"linear": ["#202030", "#101018"]}}]},
    {"name": "strip", "symbol": "Strip", "x": 716, "y": 50},
    {"name": "left", "draw": [{"poly": [10, 240, 50, 210, 50, 270], "fill": "#ffffffc0", "stroke": "#000000", "width": 2}]},
    {"name": "right", "draw": [{"poly": [690, 240, 650, 210, 650, 270], "fill": "#ffffffc0", "stroke": "#000000", "width": 2}]},
    {"name": "down", "draw": [{"poly": [320, 420, 380, 420, 350, 450], "fill": "#ffffffc0", "stroke": "#000000", "width": 2}]},
    {"name": "time", "text": {"text": "04:59", "w": 90, "h": 30, "size": 22, "bold": true, "color": "#ffffff", "align": "right"}, "x": 700, "y": 10},
    {"name": "score", "text": {"text": "Score 120", "w": 100, "h": 24, "size": 16, "color": "#e0e0e0", "align": "center"}, "x": 700, "y": 450}
  ]}
}})";
    return j.str();
}

struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    Screen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~Screen() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

Library gLib;

ClipPtr buildBusy() {
    Runtime::get().reset();
    gLib = Library();
    gLib.loadText(busyRoomJson(), "busy.json");
    gLib.validate();
    ClipPtr busy = gLib.create("Busy");
    Runtime::get().stage().addChild(busy);
    return busy;
}

// ---------------------------------------------------------------- benchmarks

void EmptyFrame(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
        SDL_RenderClear(s.sdl);
        SDL_RenderPresent(s.sdl);
    }
}

void FrameAdvance300Clips(benchmark::State& state) {
    Library lib;
    buildClipTree(lib);
    gCallbacks = 0;
    for (auto _ : state) Runtime::get().runFrame();
    state.counters["callbacks/frame"] = benchmark::Counter(gCallbacks / static_cast<double>(state.iterations()));
    Runtime::get().reset();
}

void HitTest300Clips(benchmark::State& state) {
    Library lib;
    buildClipTree(lib);
    int i = 0;
    for (auto _ : state) {
        double x = 20 + (i * 37) % 760, y = 20 + (i * 53) % 440;
        benchmark::DoNotOptimize(Runtime::get().touchTarget(x, y));
        ++i;
    }
    Runtime::get().reset();
}

// The room as a player sees it while nothing moves: a settled stage.
void BusyFrameStill(benchmark::State& state) {
    ClipPtr busy = buildBusy();
    Screen s;
    Renderer r(s.sdl, "");
    for (int i = 0; i < 5; ++i) r.draw(Runtime::get().stage());
    for (auto _ : state) {
        r.draw(Runtime::get().stage());
        SDL_RenderPresent(s.sdl);
    }
    state.counters["blits"] = r.lastFrame().blits;
    Runtime::get().reset();
}

// The room while things happen: the frame loop runs (flames flicker), an item flies across the
// room, the countdown changes every second.
void BusyFrameAnimated(benchmark::State& state) {
    ClipPtr busy = buildBusy();
    Screen s;
    Renderer r(s.sdl, "");
    ObjPtr vase = busy->clip("room")->child("vase3");
    TextPtr time = busy->text("time");
    int f = 0;
    double layers = 0, made = 0;
    for (auto _ : state) {
        Runtime::get().runFrame();
        vase->x = 100 + (f * 7) % 500;
        vase->y = 200 + (f * 3) % 150;
        if (f % 30 == 0) time->setText("04:" + std::to_string(10 + (f / 30) % 50));
        r.draw(Runtime::get().stage());
        SDL_RenderPresent(s.sdl);
        layers += r.lastFrame().layers;
        made += r.lastFrame().rasterised;
        ++f;
    }
    state.counters["blits"] = r.lastFrame().blits;
    state.counters["layers/frame"] = layers / f;
    state.counters["rasterised/frame"] = made / f;
    Runtime::get().reset();
}

// The first frame of a room: every drawing, text and layer is made (a level's first frame).
void BusyFrameCold(benchmark::State& state) {
    ClipPtr busy = buildBusy();
    Screen s;
    for (auto _ : state) {
        Renderer r(s.sdl, "");
        r.draw(Runtime::get().stage());
        SDL_RenderPresent(s.sdl);
    }
    Runtime::get().reset();
}

// ---------------------------------------------------------------- a level's views, from content/

// A level's view as the window plays it while an item is dragged across it: the frame loop runs
// and the copy moves every frame, so every frame is drawn anew (a still view draws nothing new).
Library& gameContent() {
    static Library lib;
    static bool loaded = false;
    if (!loaded) {
        lib.loadDir(FOURDOORS_CONTENT_DIR);
        lib.validate();
        loaded = true;
    }
    return lib;
}

// A room set's close-up window shows its first close-up until the level's set-up closes it (goes
// to "empty"); the player sees a view with it closed, so the benchmarks close it as well.
void closeTheCloseUp(Container& scene) {
    if (ClipPtr window = scene.clip("InWind")) window->gotoAndStop("empty");
}

void LevelViewDrag(benchmark::State& state, const char* scene, int view, const char* item) {
    Runtime::get().reset();
    Library& lib = gameContent();
    Stage& st = Runtime::get().stage();
    ClipPtr room = lib.create(scene);
    st.addChild(room);
    room->gotoAndStop(view);
    closeTheCloseUp(*room);
    ClipPtr copy = lib.create(item);
    st.addChild(copy);
    Screen s;
    Renderer r(s.sdl, FOURDOORS_CONTENT_DIR);
    for (int i = 0; i < 5; ++i) r.draw(st);
    int f = 0;
    for (auto _ : state) {
        Runtime::get().runFrame();
        copy->x = 60 + (f * 7) % 580;
        copy->y = 80 + (f * 3) % 300;
        r.draw(st);
        SDL_RenderPresent(s.sdl);
        ++f;
    }
    state.counters["blits"] = r.lastFrame().blits;
    Runtime::get().reset();
}

// Level 3's scene from the game's content on the stage, showing one view with its close-up window
// closed as the game does; the view's clip.
ClipPtr openLevel3View(int view) {
    Runtime::get().reset();
    gLib = Library();
    gLib.loadDir(FOURDOORS_CONTENT_DIR);
    ClipPtr scene = gLib.create("LevelMClip6");
    Runtime::get().stage().addChild(scene);
    scene->gotoAndStop(view);
    closeTheCloseUp(*scene);
    return scene->clip("Clip" + std::to_string(view));
}

// Level 3's busiest views from the game's own content, every frame moving: the workshop while its
// shutter rolls up and its door swings open (over and over), the vault while the exit's light
// floods out. The frame loop runs and the software renderer draws, as in the window.
void LevelView(benchmark::State& state, int view, const std::vector<std::pair<std::string, std::string>>& movers,
               int restartEvery) {
    ClipPtr room = openLevel3View(view);
    Screen s;
    Renderer r(s.sdl, "");
    int f = 0;
    double layers = 0, made = 0;
    for (auto _ : state) {
        if (f % restartEvery == 0)
            for (const auto& [name, label] : movers) room->clip(name)->gotoAndPlay(label);
        Runtime::get().runFrame();
        r.draw(Runtime::get().stage());
        SDL_RenderPresent(s.sdl);
        layers += r.lastFrame().layers;
        made += r.lastFrame().rasterised;
        ++f;
    }
    state.counters["blits"] = r.lastFrame().blits;
    state.counters["layers/frame"] = layers / f;
    state.counters["rasterised/frame"] = made / f;
    Runtime::get().reset();
}

// The same animations played once, as in the game: every frame timed is drawn for the first
// time. Each round starts with a new renderer that has drawn the view still, the movers standing
// at the label before (not timed), then plays the given number of frames.
struct Mover {
    std::string name, before, play;
};
void LevelViewFirstPlay(benchmark::State& state, int view, const std::vector<Mover>& movers, int frames) {
    ClipPtr room = openLevel3View(view);
    Screen s;
    std::unique_ptr<Renderer> r;
    int f = 0;
    double made = 0;
    for (auto _ : state) {
        if (f % frames == 0) {
            state.PauseTiming();
            r.reset();  // the textures of the round before go with it
            r = std::make_unique<Renderer>(s.sdl, "");
            for (const Mover& m : movers) room->clip(m.name)->gotoAndStop(m.before);
            for (int i = 0; i < 3; ++i) r->draw(Runtime::get().stage());
            for (const Mover& m : movers) room->clip(m.name)->gotoAndPlay(m.play);
            state.ResumeTiming();
        }
        Runtime::get().runFrame();
        r->draw(Runtime::get().stage());
        SDL_RenderPresent(s.sdl);
        made += r->lastFrame().rasterised;
        ++f;
    }
    state.counters["rasterised/frame"] = made / f;
    r.reset();
    Runtime::get().reset();
}

void Level3WorkshopMoving(benchmark::State& state) { LevelView(state, 3, {{"slider", "a2"}, {"doorMc", "a2"}}, 20); }
void Level3VaultClosing(benchmark::State& state) { LevelView(state, 5, {{"ExitMc", "a4"}}, 10); }
void Level3WorkshopFirstPlay(benchmark::State& state) {
    LevelViewFirstPlay(state, 3, {{"slider", "a1", "a2"}, {"doorMc", "a1", "a2"}}, 21);
}
void Level3VaultFirstPlay(benchmark::State& state) { LevelViewFirstPlay(state, 5, {{"ExitMc", "a3", "a4"}}, 10); }

BENCHMARK(EmptyFrame);
BENCHMARK(FrameAdvance300Clips);
BENCHMARK(HitTest300Clips);
BENCHMARK(BusyFrameStill);
BENCHMARK(BusyFrameAnimated);
BENCHMARK(BusyFrameCold)->Unit(benchmark::kMillisecond);
BENCHMARK(Level3WorkshopMoving);
BENCHMARK(Level3VaultClosing);
BENCHMARK(Level3WorkshopFirstPlay);
BENCHMARK(Level3VaultFirstPlay);

// Prints the usual table, then every benchmark as a ratio to the empty frame.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // One figure per benchmark: the run itself, or the median of repetitions.
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (r.run_type == Run::RT_Iteration && r.repetitions > 1) continue;
            const std::string& name = r.run_name.function_name;
            double ns = r.GetAdjustedRealTime() * (1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit));
            if (!times_.count(name)) order_.push_back(name);
            times_[name] = ns;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto empty = times_.find("EmptyFrame");
        if (empty == times_.end() || empty->second <= 0) return;
        std::printf("\n%-26s %12s %10s\n", "benchmark", "ms", "x empty");
        for (const std::string& n : order_)
            std::printf("%-26s %12.4f %10.2f\n", n.c_str(), times_[n] / 1e6, times_[n] / empty->second);
    }

private:
    std::map<std::string, double> times_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    // --shot FILE.png writes the busy room as the benchmark draws it, to look at.
    if (argc == 3 && std::string(argv[1]) == "--shot") {
        buildBusy();
        return screenshot(Runtime::get().stage(), "", argv[2]) ? 0 : 1;
    }
    // Level 4's four views, and level 1's busiest for comparison.
    for (int v = 1; v <= 4; ++v)
        benchmark::RegisterBenchmark(("Level4View" + std::to_string(v) + "Drag").c_str(), LevelViewDrag, "LevelMClip7", v,
                                     "L4Item27");
    benchmark::RegisterBenchmark("Level1View6Drag", LevelViewDrag, "LevelMClip4", 6, "L1Item13");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
