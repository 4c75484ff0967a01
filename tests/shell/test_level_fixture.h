/*
 * Builds a small game screen from JSON, points the MainClass statics at its clips and lets tests
 * play a level through touches and simulated time. SetUp resets the script's statics, registers
 * its hooks, puts the main timeline on frame 4 and then wires the panels; a tap on tile 1 leads
 * through the hooks to create, which stores the scene that GOFUN needs. GOFUN picks the frame and
 * wires the views, and a view sets up its arrows and hotspots. The script keeps notes in static
 * members, so they are reset around a test, while results on the device are checked by reading the
 * stores again from their files.
 */
#pragma once
// Shared by the level panel, home dialog and finish page tests: a small game screen with every
// panel and dialog the level flow uses, set up as the game screen's set-up does, and a fixture
// level script registered as level 1 with a three-view scene ("LevelMClip4") in the main library.
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "com/room/LevelEnd.h"
#include "com/shell/HomeClass.h"
#include "display/Content.h"

namespace leveltest {

using namespace gametest;

// Main timeline and panels, then the level's scene. Buttons are drawn so that taps find them.
inline const char* kFixtureContent = R"JSON({
 "symbols": {
  "FxBtn": {"children": [{"draw": [{"rect": [0, 0, 60, 40], "fill": "#3a6ea5"}]}]},
  "FxLoadBtn": {"frames": 2, "stopped": true, "children": [
    {"draw": [{"rect": [0, 0, 60, 40], "fill": "#777777"}], "frames": [1, 1]},
    {"draw": [{"rect": [0, 0, 60, 40], "fill": "#3aa55e"}], "frames": [2, 2]}]},
  "FxCover": {"children": [{"draw": [{"rect": [0, 0, 800, 480], "fill": "#203040"}]}]},
  "FxMenu": {"labels": {"a1": 1}, "children": [
    {"name": "l1", "symbol": "FxBtn", "x": 20, "y": 100}, {"name": "l2", "symbol": "FxBtn", "x": 120, "y": 100},
    {"name": "l3", "symbol": "FxBtn", "x": 220, "y": 100}, {"name": "l4", "symbol": "FxBtn", "x": 320, "y": 100}]},
  "FxHolder": {"children": []},
  "FxLoadPan": {"frames": 20, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 10, "a4": 20},
    "children": [{"symbol": "FxCover", "frames": [2, 20]}]},
  "FxPanel": {"frames": 3, "stopped": true, "labels": {"a1": 1, "a2": 2, "empty": 3}, "children": [
    {"symbol": "FxCover", "frames": [1, 1]},
    {"name": "rateBtn", "symbol": "FxBtn", "x": 100, "y": 300, "frames": [1, 1]},
    {"name": "play_btn", "symbol": "FxBtn", "x": 200, "y": 300, "frames": [1, 1]},
    {"name": "loadbtn", "symbol": "FxLoadBtn", "x": 300, "y": 300, "frames": [1, 1]},
    {"name": "hm_btn", "symbol": "FxBtn", "x": 400, "y": 300, "frames": [1, 1]},
    {"name": "hm_btn", "symbol": "FxBtn", "x": 540, "y": 0, "frames": [2, 2]},
    {"name": "rateBtn", "symbol": "FxBtn", "x": 610, "y": 0, "frames": [2, 2]},
    {"name": "hint", "symbol": "FxBtn", "x": 680, "y": 0, "frames": [2, 2]}]},
  "FxPic": {"frames": 5, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "empty": 5},
    "children": [{"draw": [{"rect": [0, 0, 100, 60], "fill": "#aa8844"}], "frames": [1, 4]}]},
  "FxHome": {"children": [{"symbol": "FxCover"},
    {"name": "hmeYesBtn", "symbol": "FxBtn", "x": 300, "y": 200},
    {"name": "hmeNoBtn", "symbol": "FxBtn", "x": 450, "y": 200}]},
  "FxFin": {"frames": 5, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "empty": 5}, "children": [
    {"symbol": "FxCover", "frames": [1, 4]},
    {"name": "total_txt", "text": {"text": "0", "w": 120, "h": 24, "size": 18}, "x": 340, "y": 120, "frames": [1, 4]},
    {"name": "rateBtn", "symbol": "FxBtn", "x": 200, "y": 300, "frames": [1, 4]},
    {"name": "again_btn", "symbol": "FxBtn", "x": 300, "y": 300, "frames": [1, 4]},
    {"name": "hm_btn", "symbol": "FxBtn", "x": 400, "y": 300, "frames": [1, 4]}]},
  "FxIns": {"frames": 45, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 30, "a4": 45}, "children": []},
  "FxNMc": {"frames": 2, "stopped": true, "labels": {"a1": 1, "a2": 2}, "children": [
    {"symbol": "FxCover", "frames": [2, 2]}, {"name": "ins", "symbol": "FxIns", "frames": [2, 2]}]},
  "FxByLevel": {"frames": 5, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "empty": 5}, "children": []},
  "FxMain": {"frames": 4, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4}, "children": [
    {"name": "LevelSelectMc", "symbol": "FxMenu", "frames": [4, 4]},
    {"name": "MCClip", "symbol": "FxHolder", "frames": [4, 4]},
    {"name": "timetxt", "text": {"text": ""}, "x": 10, "y": 10, "frames": [4, 4]},
    {"name": "scoretxt", "text": {"text": ""}, "x": 10, "y": 40, "frames": [4, 4]},
    {"name": "f1", "text": {"text": ""}, "x": 10, "y": 440, "frames": [4, 4]},
    {"name": "f2", "text": {"text": ""}, "x": 120, "y": 440, "frames": [4, 4]},
    {"name": "f3", "text": {"text": ""}, "x": 230, "y": 440, "frames": [4, 4]},
    {"name": "f4", "text": {"text": ""}, "x": 340, "y": 440, "frames": [4, 4]},
    {"name": "pannals", "symbol": "FxByLevel", "frames": [4, 4]},
    {"name": "SelectionMc", "symbol": "FxPanel", "frames": [4, 4]},
    {"name": "PalImg", "symbol": "FxPic", "x": 350, "y": 60, "frames": [4, 4]},
    {"name": "Loadpan_mc", "symbol": "FxLoadPan", "frames": [4, 4]},
    {"name": "FinPage", "symbol": "FxFin", "frames": [4, 4]},
    {"name": "nMc", "symbol": "FxNMc", "frames": [4, 4]},
    {"name": "called", "symbol": "FxByLevel", "frames": [4, 4]},
    {"name": "HomeMc", "symbol": "FxHome", "frames": [4, 4]},
    {"name": "watch_vid", "symbol": "FxCover", "frames": [4, 4]}]},

  "FxHot": {"frames": 2, "stopped": true, "labels": {"a1": 1, "a2": 2}, "children": [
    {"draw": [{"rect": [0, 0, 80, 80], "fill": "#996633"}], "frames": [1, 1]},
    {"draw": [{"rect": [-300, -100, 700, 480], "fill": "#554433"}], "frames": [2, 2]}]},
  "FxView1": {"children": [{"draw": [{"rect": [0, 0, 700, 480], "fill": "#334455"}]},
    {"name": "m1", "symbol": "FxHot", "x": 100, "y": 100}, {"name": "m2", "symbol": "FxHot", "x": 300, "y": 100}]},
  "FxView2": {"children": [{"draw": [{"rect": [0, 0, 700, 480], "fill": "#445566"}]},
    {"name": "m3", "symbol": "FxHot", "x": 200, "y": 150}]},
  "FxView3": {"children": [{"draw": [{"rect": [0, 0, 700, 480], "fill": "#556677"}]},
    {"name": "m4", "symbol": "FxHot", "x": 200, "y": 150}]},
  "FxWind": {"frames": 9, "stopped": true,
    "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4, "a5": 5, "a6": 6, "a7": 7, "a8": 8, "empty": 9}, "children": []},
  "LevelMClip4": {"frames": 3, "stopped": true, "labels": {"a1": 1, "a2": 2, "a3": 3}, "children": [
    {"name": "Clip1", "symbol": "FxView1", "frames": [1, 1]},
    {"name": "Clip2", "symbol": "FxView2", "frames": [2, 2]},
    {"name": "Clip3", "symbol": "FxView3", "frames": [3, 3]},
    {"name": "InWind", "symbol": "FxWind"},
    {"name": "CloseBtn", "symbol": "FxBtn", "x": 600, "y": 60},
    {"name": "RightBtn", "symbol": "FxBtn", "x": 630, "y": 220},
    {"name": "LeftBtn", "symbol": "FxBtn", "x": 10, "y": 220},
    {"name": "UpBtn", "symbol": "FxBtn", "x": 320, "y": 10},
    {"name": "DownBtn", "symbol": "FxBtn", "x": 320, "y": 380}]}
 }
})JSON";

// Library::main() is shared by the tests of a process, so the content is loaded once and "FxMain"
// stands as the sign that all of it is there. A symbol added to the JSON needs no further check
// here, as long as "FxMain" stays in the same text.
inline display::Library& fixtureLibrary() {
    display::Library& lib = display::Library::main();
    if (!lib.find("FxMain")) {
        lib.loadText(kFixtureContent, "level_fixture.json");
        lib.validate();
    }
    return lib;
}

// The fixture level 1: a set-up as a level's, views that set up their hotspots through the
// engine, and a note of what it found when it ran.
struct PanelLevel : LevelScriptState<4> {
    // Set by create and used by GOFUN without a null check, so create has to run first.
    static inline ClipPtr LevelMC4;
    // Holds "GOFUN" for a set-up and "view1" to "view3" for the view handlers, in the order they
    // ran.
    static inline std::vector<std::string> log;
    static inline int setups = 0;
    // Stays -1 until a set-up has run, and also when the record is too short to have a flag 1, so
    // neither can be mistaken for a clear flag.
    static inline int flag1AtSetup = -1;       // HitProcessArr[1] when the set-up ran
    static inline int sceneFrameAtSetup = 0;  // the frame the set-up put the scene on
    // Indexed by hotspot number, so m3 counts in element 3; element 0 is unused.
    static inline std::vector<int> zoomedRuns = std::vector<int>(5, 0);
    static inline int saves = 0;  // writes of the timer and score store

    // Inline statics outlive a test, so SetUp and TearDown both call this. It resets the state
    // inherited from LevelScriptState<4> as well as the notes, and lets go of the scene. A new
    // static member needs its own line here, or its value leaks into the next test.
    static void resetStatics() {
        resetStateStatics();
        LevelMC4 = nullptr;
        log.clear();
        setups = 0;
        flag1AtSetup = -1;
        sceneFrameAtSetup = 0;
        zoomedRuns.assign(5, 0);
        saves = 0;
    }
    // Installed as the LEVELSAVEFUN hook, so saves made through the hook are counted. A test that
    // calls LevelScriptState<4>::LEVELSAVEFUN directly writes the store without changing the
    // count.
    static void SaveFun() {
        ++saves;
        LEVELSAVEFUN();
    }
    // The notes are taken as the set-up goes: flag 1 before anything is moved, the scene's frame
    // after the jump but before the views are wired. Moving either note would change what the
    // tests can tell about the order of loading and set-up.
    static void GOFUN() {
        ++setups;
        log.push_back("GOFUN");
        flag1AtSetup = Globe4::HitProcessArr.size() > 1 ? Globe4::HitProcessArr[1] : -1;
        if (MainClass::pannals) MainClass::pannals->gotoAndStop("a1");
        if (MainClass::called) MainClass::called->gotoAndStop("a1");
        LevelMC4->x = 0;
        LevelMC4->y = 0;
        LevelMC4->stop();
        // Frame 0 in a resume row means that nothing is saved, so the scene opens on frame 1; a
        // saved 2 opens it on "a2".
        LevelMC4->gotoAndStop(MainClass::CurFrame == 0 ? 1 : MainClass::CurFrame);
        sceneFrameAtSetup = LevelMC4->currentFrame();
        InitCallFun();
        InitInWindCallFun();
    }
    // v is the view's number, and first to last is its range of hotspot numbers, both ends
    // included. ZoomMC must be set before ZoomScriptFun, which looks up the hotspots in it, and
    // the frame scripts must be added before ZoomCallFun, so that a hotspot it sends to "a2" is
    // counted.
    static void view(int v, int first, int last) {
        log.push_back("view" + std::to_string(v));
        MainClass::ZoomMC = LevelMC4->clip("Clip" + std::to_string(v));
        BtnVisibleFun();
        ZoomScriptFun();
        MainClass::ZoomCallFun(first, last);
    }
    // The ranges 1 to 2, 3 to 3 and 4 to 4 match the hotspots m1 to m4 that FxView1 to FxView3
    // hold. A hotspot added to a view needs its range widened here and its number added in
    // ZoomScriptFun.
    static void InitCallFun() {
        MainClass::InWindCloseFun();
        display::wire(LevelMC4, {{"a1", [] { view(1, 1, 2); }}, {"a2", [] { view(2, 3, 3); }},
                                 {"a3", [] { view(3, 4, 4); }}});
    }
    // FxWind has labels but no children, so there is nothing to wire; the function exists because
    // GOFUN and the hook table refer to it.
    static void InitInWindCallFun() {}
    // Chooses the hotspots by the label the scene stands on, and a label other than "a1" or "a2"
    // counts as the third view. The numbers must exist in the clip ZoomMC points to: on "a2" that
    // is Clip2, which holds m3.
    static void ZoomScriptFun() {
        const std::string label = LevelMC4->currentLabel();
        const std::vector<int> spots = label == "a1" ? std::vector<int>{1, 2}
                                       : label == "a2" ? std::vector<int>{3}
                                                       : std::vector<int>{4};
        for (int k : spots) {
            ClipPtr h = MainClass::ZoomMC->clip("m" + std::to_string(k));
            // k is captured by value because the script runs after the loop variable is gone.
            h->addFrameScript("a2", [k] { ++zoomedRuns[static_cast<size_t>(k)]; });
        }
    }
    // Depends on the BtnMcArray that create fills from the scene, so it cannot be used before a
    // scene exists.
    static void BtnVisibleFun() { LevelScript::showArrows(LevelMC4, BtnMcArray, BtnVisibleArray); }
    // Scene and arrow buttons are stored before the instance is made, because the instance is
    // given GOFUN, which works on the stored scene.
    static ObjPtr create(const ClipPtr& scene) {
        LevelMC4 = scene;
        BtnMcArray = LevelScript::arrowButtons(scene);
        return std::make_shared<LevelScriptInstance>(&GOFUN);
    }
    // Starts from the base hooks and replaces those the fixture has its own version of; the others
    // stay as LevelScriptState<4> supplies them.
    static LevelHooks hooks() {
        LevelHooks h = baseHooks();
        h.create = &create;
        h.GOFUN = &GOFUN;
        h.InitCallFun = &InitCallFun;
        h.InitInWindCallFun = &InitInWindCallFun;
        h.ZoomScriptFun = &ZoomScriptFun;
        h.BtnVisibleFun = &BtnVisibleFun;
        h.LEVELSAVEFUN = &SaveFun;
        return h;
    }
};

inline const char* const kMainStore = "mainshardgthsdfsdvondra";
inline const char* const kProgress1 = "level4shared";
inline const char* const kTimer1 = "subLEVEL4shared";

class LevelFlowTest : public GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        PanelLevel::resetStatics();
        // Level 1 must be registered before a test taps its tile; the other three tiles stay
        // without a script.
        LevelScript::registerLevel(1, PanelLevel::hooks());
        doc = fixtureLibrary().create("FxMain");
        Runtime::get().stage().addChild(doc);
        // The screen's children are placed on frame 4 alone, so the lookups in gameScreen() would
        // not find them on an earlier frame.
        doc->gotoAndStop(4);
        MainClass::MainMC = MainClass::FrameClip = doc;
        gameScreen();
    }
    // The script's scene pointer and the main timeline are released before the base class tears
    // down.
    void TearDown() override {
        PanelLevel::resetStatics();
        doc = nullptr;
        GameTest::TearDown();
    }

    // The parts of the game screen's set-up that the level flow needs.
    void gameScreen() {
        MainClass::LevelSelectMc = doc->clip("LevelSelectMc");
        MainClass::Loadpan_mc = doc->clip("Loadpan_mc");
        MainClass::SelectionMc = doc->clip("SelectionMc");
        MainClass::PalImg = doc->clip("PalImg");
        MainClass::HomeMc = doc->clip("HomeMc");
        MainClass::FinPage = doc->clip("FinPage");
        MainClass::nMc = doc->clip("nMc");
        MainClass::watch_vid = doc->clip("watch_vid");
        MainClass::MCClip = doc->clip("MCClip");
        MainClass::pannals = doc->clip("pannals");
        MainClass::called = doc->clip("called");
        MainClass::f1 = doc->text("f1");
        MainClass::f2 = doc->text("f2");
        MainClass::f3 = doc->text("f3");
        MainClass::f4 = doc->text("f4");
        MainClass::timetxt = doc->text("timetxt");
        MainClass::scoretxt = doc->text("scoretxt");
        // watch_vid is a full-screen cover and the last child of FxMain, so left visible it would
        // lie over the tiles and panels that the tests tap.
        MainClass::watch_vid->visible = false;
        HomeClass::HOMECHECKFUN();
        MainClass::LOADPANCLIP = MainClass::Loadpan_mc;
        // The panels are parked on frames that draw nothing ("empty", or "a1" for Loadpan_mc and
        // nMc), so the tiles beneath them can be touched.
        MainClass::LOADPANCLIP->gotoAndStop("a1");
        MainClass::PalImg->gotoAndStop("empty");
        MainClass::SelectionMc->gotoAndStop("empty");
        MainClass::FinPage->gotoAndStop("empty");
        MainClass::nMc->gotoAndStop("a1");
        // Wired after the panel is parked, so the jump to "a1" above happens without these
        // handlers.
        display::wire(MainClass::LOADPANCLIP, {{"a1", &MainClass::LOADPANCLIP_1},
                                               {"a2", &MainClass::LOADPANCLIP_2},
                                               {"a3", &MainClass::LOADPANCLIP_3},
                                               {"a4", &MainClass::LOADPANCLIP_4}});
        MainClass::SELECTIONCLIP = MainClass::SelectionMc;
        display::wire(MainClass::SELECTIONCLIP,
                      {{"a1", &MainClass::SELECTIONCLIP_1}, {"a2", &MainClass::SELECTIONCLIP_2}});
        MainClass::pannals->gotoAndStop("empty");
        MainClass::called->gotoAndStop("empty");
        // All four tiles get the listener and their number, including those with no level
        // registered, so a test can tap a tile whose level is missing.
        for (int n = 1; n <= 4; ++n) {
            ObjPtr tile = MainClass::LevelSelectMc->child("l" + std::to_string(n));
            tile->addEventListener(EventType::Click, &MainClass::LevelSelectFun);
            tile->setProp("num", n);
        }
        MainClass::AdsFun();
        MainClass::gametimeStart = true;  // set by the instructions page's next
    }

    // What a level's closing clip does where it stops: the level complete, the final ad started.
    void closingClipEnds() {
        LevelEnd::FinalAdStartFun();
        // A failed ASSERT returns from this helper and not from the test that called it.
        ASSERT_TRUE(MainClass::ADS_SUBCLIP);
    }

    // A touch at the centre of what the player sees of obj.
    void tap(const ObjPtr& obj) {
        // ASSERT needs a function returning void and leaves just this helper when it fails, so the
        // calling test goes on to its next line.
        ASSERT_TRUE(obj) << "nothing to tap";
        Rect b = obj->stageBounds();
        ASSERT_FALSE(b.empty()) << obj->path() << " is not on the stage";
        // For tile l1, drawn 60 by 40 at (20, 100), the touch lands at (50, 120). It goes through
        // the runtime like a player's touch, so a clip lying on top or frozen input can keep it
        // from obj.
        Runtime::get().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
        Runtime::get().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    void tapName(const ClipPtr& parent, const std::string& name) { tap(parent->getChildByName(name)); }
    void wait(double ms) { Runtime::get().advance(ms); }
    // Input is frozen at the root: with mouseChildren off, clips inside the main timeline take no
    // touches.
    bool inputFrozen() const { return !doc->mouseChildren; }

    ClipPtr panel() { return MainClass::SelectionMc; }
    ClipPtr picture() { return MainClass::PalImg; }
    ClipPtr fin() { return MainClass::FinPage; }
    ClipPtr finalAd() { return MainClass::nMc; }
    ClipPtr loading() { return MainClass::Loadpan_mc; }
    ClipPtr scene() { return MainClass::SceneClip; }
    ClipPtr loadBtn() { return panel()->clip("loadbtn"); }

    // Taps tile n and lets the loading panel play out.
    void choose(int n) {
        tapName(MainClass::LevelSelectMc, "l" + std::to_string(n));
        // Input stays frozen until the loading panel's "a3", about 300 ms in, and the panel is
        // back on frame 1 by 1000 ms. Without the wait, a tap on the level panel would be lost.
        wait(1000);
    }
    void play() { tapName(panel(), "play_btn"); }
    void load() { tapName(panel(), "loadbtn"); }

    // The stored value under key, or null when the store (as read again from its file) lacks it.
    json stored(const std::string& store, const std::string& key) {
        // Reads the store again from its file, so a value that was set but not written out does
        // not pass. The result is a copy, and null covers both a missing store and a missing key.
        platform::Store* s = reread(store);
        const json* v = s ? s->get(key) : nullptr;
        return v ? *v : json();
    }
    // Needs a store that reread can return; there is no null case here as there is in stored().
    size_t storeSize(const std::string& store) { return reread(store)->size(); }
    // Builds a row in its stored shape, which has an empty string ahead of the four values: row(4,
    // 2, 17, true) is ["", 4, 2, 17, true], the stored form of ResumeRow{4, 2, 17, true}.
    static json row(int frame, int index, int hotspot, bool zoomed) {
        return json::array({"", frame, index, hotspot, zoomed});
    }

    // The main timeline; SetUp creates it and TearDown lets it go.
    ClipPtr doc;
};

}  // namespace leveltest
