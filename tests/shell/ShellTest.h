/*
 * Runs the whole app from a document clip and drives it by hand through a manual clock and
 * simulated touches. SetUp clears the static state and installs fake services; a test then adjusts
 * the settings and calls startApp, which builds the timeline and hands it to MainClass. From there
 * time moves only when a helper advances the runtime, and taps go through the runtime's pointer
 * input at stage coordinates. The screen helpers look clips up by instance name, so the small
 * built-in timeline and the loaded one can serve the same tests.
 */
#pragma once
// The shell's tests run the app from its document clip: the real main timeline
// (content/main.json) when it loads, else a small fixture timeline with the same instance names,
// labels and frame limits. Time passes only by hand, a frame at a time where the order matters.
#include <filesystem>
#include <functional>
#include <iostream>

#include "support/GameTest.h"
#include "com/shell/InternetClass.h"
#include "com/shell/ShellRun.h"
#include "com/shell/WalkClass.h"
#include "display/Content.h"
#include "platform/Services.h"

namespace gametest {

// Gives a placement a solid w by h rectangle, and with it an area that has bounds and can be
// touched. The frames from `from` to `to` are both included, and the defaults put it on frame 1
// alone, so content that must last longer has to say so.
inline Placement drawnAt(const std::string& name, double x, double y, double w, double h, int from = 1,
                         int to = 1) {
    Placement p;
    p.name = name;
    Drawing d;
    Primitive r;
    r.kind = Primitive::Kind::Rect;
    r.w = w;
    r.h = h;
    r.fill.kind = Fill::Kind::Solid;
    d.prims.push_back(r);
    p.drawing = d;
    p.x = x;
    p.y = y;
    p.from = from;
    p.to = to;
    return p;
}

inline Placement placed(const std::string& name, const std::string& symbol, double x, double y, int from = 1,
                        int to = 1) {
    Placement p = symbolAt(name, symbol, from, to);
    p.x = x;
    p.y = y;
    return p;
}

class ShellTest : public GameTest {
public:
    static constexpr double kFrameMs = 1000.0 / Runtime::kFrameRate;

    // The statics outlive a test, so they are cleared here rather than left to the previous test's
    // clean-up. Settings go back to their defaults as well, which means a test has to change them
    // after SetUp and before it starts the app or the services.
    void SetUp() override {
        GameTest::SetUp();
        WalkClass::resetStatics();
        InternetClass::resetStatics();
        shell::resetRun();
        platform::Settings::resetCurrent();
        platform::useFakeServices();
        platform::resetServices();
    }
    void TearDown() override {
        platform::resetServices();
        // The fixture object is destroyed after TearDown, so without this line its reference would
        // keep the document alive through the base class's clean-up.
        document = nullptr;
        GameTest::TearDown();
    }

    platform::Settings& settings() { return platform::Settings::current(); }
    Runtime& rt() { return Runtime::get(); }
    // Dereferences the fake directly, so it can be used only while the fake services installed by
    // SetUp are in place.
    platform::FakeNetwork& network() { return *platform::fakeNetwork(); }
    platform::AdMob& admob() { return platform::AdMob::get(); }
    platform::AdColony& adcolony() { return platform::AdColony::get(); }

    // ---- the document ----
    // The real main timeline when content/main.json loads, else nullptr.
    static const SymbolSource* realContent() {
        // The library and the result are static: the content is loaded at most once per test run
        // and shared by the tests that follow. The returned pointer stays valid for the same
        // reason.
        static display::Library real;
        static int state = 0;  // 0 not tried, 1 loaded, 2 not usable
        if (state == 0) {
            // Marked as not usable before the attempt, so a missing file or an exception leaves it
            // at 2 and the load is not tried again. It becomes 1 only after loading and validating
            // succeed and MainTimeline is found.
            state = 2;
            const std::string dir = FOURDOORS_CONTENT_DIR;
            // With the error code, a path that cannot be examined counts as not existing instead
            // of throwing outside the try block.
            std::error_code ec;
            if (std::filesystem::exists(dir + "/main.json", ec)) {
                try {
                    real.loadDir(dir);
                    real.validate();
                    if (real.find("MainTimeline")) state = 1;
                } catch (const std::exception& e) {
                    std::cerr << "content/main.json not usable, the fixture timeline is used: " << e.what() << '\n';
                }
            }
        }
        return state == 1 ? &real : nullptr;
    }

    void buildFixture() {
        const double W = 800, H = 480;
        auto button = [&](const std::string& sym, double w, double h) {
            SymbolDef& b = lib.add(sym, 1);
            b.children = {drawnAt("", 0, 0, w, h)};
        };
        button("Button", 80, 40);
        button("Tile", 100, 100);
        SymbolDef& loadbtn = lib.add("LoadButton", 2);
        loadbtn.children = {drawnAt("", 0, 0, 80, 40, 1, 2)};

        SymbolDef& loader = lib.add("Loader", 12, {{"a1", 1}, {"a2", 2}, {"a3", 4}, {"a4", 6}, {"a5", 8}});
        loader.children = {drawnAt("", 0, 0, W, H, 1, 12)};

        // The panel's drawing begins on frame 2. On frame 1 it has no area, so it cannot cover the
        // screen while it is idle.
        lib.add("LoadPanel", 20, {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", 15}}).children = {
            drawnAt("", 0, 0, W, H, 2, 20)};
        // Frame ranges decide which buttons exist on which page. play_btn and loadbtn take the
        // default and exist on frame 1 alone, hint on frame 2 alone, rateBtn and hm_btn on both,
        // and "empty" has none of them.
        lib.add("Selection", 3, {{"a1", 1}, {"a2", 2}, {"empty", 3}}).children = {
            placed("rateBtn", "Button", 100, 300, 1, 2), placed("play_btn", "Button", 200, 300),
            placed("loadbtn", "LoadButton", 300, 300), placed("hm_btn", "Button", 400, 300, 1, 2),
            placed("hint", "Button", 500, 300, 2, 2)};
        lib.add("LevelPicture", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"empty", 5}});
        lib.add("HomeDialog", 1).children = {placed("hmeYesBtn", "Button", 300, 200),
                                              placed("hmeNoBtn", "Button", 420, 200)};
        lib.add("FinishPage", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"empty", 5}}).children = {
            drawnAt("", 0, 0, W, H, 1, 4), textAt("total_txt", 1, 4), placed("rateBtn", "Button", 100, 300, 1, 4),
            placed("again_btn", "Button", 200, 300, 1, 4), placed("hm_btn", "Button", 300, 300, 1, 4)};
        lib.add("InnerAd", 30, {{"a1", 1}, {"a2", 2}, {"a3", 10}, {"a4", 20}});
        lib.add("FinalAd", 2, {{"a1", 1}, {"a2", 2}}).children = {drawnAt("", 0, 0, W, H, 2, 2),
                                                                   symbolAt("ins", "InnerAd", 2, 2)};
        lib.add("ExitDialog", 1).children = {drawnAt("", 0, 0, W, H), placed("exYes", "Button", 300, 250),
                                              placed("exNo", "Button", 420, 250)};
        lib.add("HintDialog", 1).children = {drawnAt("", 150, 100, 500, 280), placed("vid_Btn", "Button", 300, 250),
                                              placed("vidNo_Btn", "Button", 420, 250)};
        lib.add("PopUp", 1).children = {drawnAt("", 0, 0, W, H), placed("okBtn", "Button", 360, 250)};
        lib.add("Holder", 1);
        lib.add("ByLevel", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"empty", 5}});
        lib.add("LevelMenu", 1, {{"a1", 1}}).children = {
            placed("l1", "Tile", 50, 150), placed("l2", "Tile", 200, 150), placed("l3", "Tile", 350, 150),
            placed("l4", "Tile", 500, 150)};

        SymbolDef& main = lib.add("MainTimeline", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        Placement home = placed("HomeMc", "HomeDialog", 0, 0, 4, 4);
        home.visible = false;
        // The exit dialog is on all four pages but waits at y -800, wholly above the 480 high
        // stage. Its position is what tells open from closed: exitDialogOpen looks for y == 0.
        Placement exit = placed("ext_level", "ExitDialog", 0, -800, 1, 4);
        main.children = {placed("Load_Mc", "Loader", 0, 0, 1, 1),
                         placed("play_btn", "Button", 360, 300, 2, 2),
                         placed("rateBtn", "Button", 100, 400, 2, 3),
                         placed("PrivacyClip", "Button", 200, 400, 3, 3),
                         placed("next_btns", "Button", 600, 400, 3, 3),
                         placed("LevelSelectMc", "LevelMenu", 0, 0, 4, 4),
                         placed("MCClip", "Holder", 0, 0, 4, 4),
                         textAt("timetxt", 4, 4),
                         textAt("scoretxt", 4, 4),
                         textAt("f1", 4, 4),
                         textAt("f2", 4, 4),
                         textAt("f3", 4, 4),
                         textAt("f4", 4, 4),
                         placed("pannals", "ByLevel", 700, 0, 4, 4),
                         placed("SelectionMc", "Selection", 0, 0, 4, 4),
                         placed("PalImg", "LevelPicture", 0, 0, 4, 4),
                         placed("Loadpan_mc", "LoadPanel", 0, 0, 4, 4),
                         placed("FinPage", "FinishPage", 0, 0, 4, 4),
                         placed("nMc", "FinalAd", 0, 0, 4, 4),
                         placed("called", "ByLevel", 1500, 0, 4, 4),
                         home,
                         placed("watch_vid", "HintDialog", 0, 0, 4, 4),
                         placed("popUp", "PopUp", 0, 0, 4, 4),
                         exit};
    }

    // The real content wins whenever it is usable, and then the fixture library is not filled at
    // all. A test that depends on fixture details should ask usingRealContent first.
    ClipPtr makeDocument() {
        if (const SymbolSource* real = realContent()) return std::make_shared<Clip>(real->find("MainTimeline"), real);
        buildFixture();
        return lib.make("MainTimeline");
    }
    bool usingRealContent() const { return realContent() != nullptr; }

    // Starts the app on the platform given ("desktop" or "android").
    void startApp(const std::string& platformName = "desktop") {
        // The platform must be set before MainClass is created, since start-up already runs inside
        // that call.
        settings().platform = platformName;
        document = makeDocument();
        MainClass::create(document);
    }

    // ---- time ----
    void frame() { rt().advance(kFrameMs); }
    // Frame by frame (or in steps of stepMs) until pred holds; false when it did not within
    // limitMs. With small steps the clock then reads the moment it came true.
    bool advanceUntil(const std::function<bool()>& pred, double limitMs = 20000, double stepMs = kFrameMs) {
        const double end = rt().now() + limitMs;
        while (!pred()) {
            if (rt().now() >= end) return false;
            rt().advance(stepMs);
        }
        return true;
    }
    // Lets time pass up to the clock reading t.
    void advanceTo(double t) {
        if (t > rt().now()) rt().advance(t - rt().now());
    }

    // ---- the screens ----
    std::string mainLabel() { return document ? document->currentLabel() : ""; }
    ClipPtr loader() { return MainClass::LOADCLIP; }
    ClipPtr screen(const std::string& name) { return document ? document->clip(name) : nullptr; }
    ObjPtr screenObj(const std::string& name) { return document ? document->child(name) : nullptr; }
    ClipPtr exitDialog() { return screen("ext_level"); }
    bool exitDialogOpen() {
        ClipPtr d = exitDialog();
        return d && d->y == 0;
    }
    ObjPtr exitButton(const std::string& name) { return exitDialog() ? exitDialog()->child(name) : nullptr; }

    // A failed ASSERT returns from this helper, not from the test that called it. A test that
    // cannot go on without the title page has to check for a fatal failure itself.
    void reachTitle() {
        ASSERT_TRUE(advanceUntil([this] { return mainLabel() == "a2"; })) << "the loader never opened the title page";
    }
    void reachGameScreen() {
        reachTitle();
        tap(screenObj("play_btn"));
        ASSERT_EQ(mainLabel(), "a3");
        tap(screenObj("next_btns"));
        ASSERT_EQ(mainLabel(), "a4");
    }

    // ---- touches ----
    static Point centre(const DisplayObject& o) {
        Rect r = o.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // The touch is sent to a point and not to the object, so whatever lies on top there receives
    // it. This lets a tap on a covered or unarmed object do nothing, just as it would for a
    // player.
    void tap(const ObjPtr& o) {
        ASSERT_TRUE(o) << "nothing to tap";
        Point c = centre(*o);
        rt().pointerDown(c.x, c.y);
        rt().pointerUp(c.x, c.y);
    }
    // Whether a touch on the object's centre would reach it (or something inside it).
    bool touchable(const ObjPtr& o) {
        if (!o || !o->onStage()) return false;
        Point c = centre(*o);
        DisplayObject* t = rt().touchTarget(c.x, c.y);
        auto* box = o->asContainer();
        // The hit may land on a child, such as the nameless rectangle inside a button, so a
        // container also accepts a target it contains. If something else covers the centre, the
        // answer is false.
        return t == o.get() || (box && box->contains(t));
    }

    // ---- a chosen level with a scene (the fixture level script as level 1) ----
    void chooseFixtureLevel(int n = 1) {
        registerFixtureLevel();
        chooseLevel(n);
        // The fixture keeps its own reference to the empty scene, so the clip still exists for a
        // test to look at after the app has let go of SceneClip.
        sceneHandle = std::make_shared<Clip>();
        MainClass::SceneClip = sceneHandle;
    }

    std::string browserLast() { return platform::recordingBrowser()->last(); }

    ClipPtr document;
    ClipPtr sceneHandle;
};

}  // namespace gametest
