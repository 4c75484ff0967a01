// Saving and resuming: the resume rows of all four levels in the main store, and the start values
// of every MainClass field.
#include <nlohmann/json.hpp>

#include "Globe/GlobeRef.h"
#include "Globe/StoreValues.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/room/PendingDrop.h"
#include "platform/Store.h"

namespace {

const char* const kMainStore = "mainshardgthsdfsdvondra";
const char* const kFrameArrKey = "FrameArr";

// The finish page counts as hidden when it is at "empty" (or not on the screen at all).
bool finishPageShowing() {
    display::ClipPtr fin = MainClass::FrameClip ? MainClass::FrameClip->clip("FinPage") : nullptr;
    return fin && fin->currentLabel() != "empty";
}

// A stored row: "", frame, child index, hotspot, zoomed.
bool readRow(const nlohmann::json& j, ResumeRow* row) {
    if (!j.is_array() || j.size() != 5 || !j[4].is_boolean()) return false;
    int v[4] = {0, 0, 0, 0};
    for (int i = 1; i <= 3; ++i)
        if (!storevalues::wholeNumber(j[i], &v[i]) || v[i] < 0) return false;
    *row = ResumeRow{v[1], v[2], v[3], j[4].get<bool>()};
    return true;
}

}  // namespace

platform::Store* MainClass::openMainStore() {
    Main_SO = platform::Store::open(kMainStore);
    return Main_SO;
}

nlohmann::json MainClass::frameArrToJson() {
    nlohmann::json out = nlohmann::json::array();
    out.push_back("");
    for (size_t n = 1; n < FrameArr.size(); ++n) {
        const ResumeRow& r = FrameArr[n];
        out.push_back(nlohmann::json::array({"", r.CurFrame, r.IdNum, r.TopCount, r.DOWNPRESSED}));
    }
    return out;
}

void MainClass::MainTableSaveFun() {
    platform::Store* s = openMainStore();
    if (!s) return;
    s->set(kFrameArrKey, frameArrToJson());
    s->flush();
}

void MainClass::ShowResumeRowFun(int n) {
    if (!FrameClip || n < 1 || static_cast<size_t>(n) >= FrameArr.size()) return;
    const ResumeRow& r = FrameArr[n];
    const std::string texts[4] = {std::to_string(r.CurFrame), std::to_string(r.IdNum), std::to_string(r.TopCount),
                                  r.DOWNPRESSED ? "true" : "false"};
    const char* names[4] = {"f1", "f2", "f3", "f4"};
    for (int i = 0; i < 4; ++i)
        if (display::TextPtr t = FrameClip->text(names[i])) t->setText(texts[i]);
}

void MainClass::MainSaveFun() {
    const int n = levelNum();
    if (n == 0 || static_cast<size_t>(n) >= FrameArr.size()) return;
    if (finishPageShowing() && SceneClip) CurFrame = SceneClip->currentFrame();
    FrameArr[n] = ResumeRow{CurFrame, IdNum, TopCount, DOWNPRESSED};
    ShowResumeRowFun(n);
    MainTableSaveFun();
}

void MainClass::MainLoadFun() {
    platform::Store* s = openMainStore();
    if (!s) return;
    const nlohmann::json* j = s->get(kFrameArrKey);
    // The table is taken whole or not at all: five entries, rows 1 to 4 well formed. A table
    // that is there but not taken is noted, so the store keeps the file before writing over it.
    if (!j) return;
    std::vector<ResumeRow> rows(5);
    bool whole = j->is_array() && j->size() == 5;
    for (size_t n = 1; whole && n <= 4; ++n) whole = readRow((*j)[n], &rows[n]);
    if (!whole) {
        s->noteUnusable(kFrameArrKey);
        return;
    }
    FrameArr = std::move(rows);
}

void MainClass::resetStatics() {
    // start-up and screen flow
    MainMC = nullptr;
    FrameClip = nullptr;
    LOADCLIP = nullptr;
    onLoaderStart = false;
    gametimeStart = false;
    GAME_LOADED = false;
    InputReleaseCount = 0;
    Main_SO = nullptr;
    LOADPANCLIP = nullptr;
    SELECTIONCLIP = nullptr;

    // placed instances
    Load_Mc = nullptr;
    play_btn = nullptr;
    rateBtn = nullptr;
    PrivacyClip = nullptr;
    next_btns = nullptr;
    LevelSelectMc = nullptr;
    Loadpan_mc = nullptr;
    SelectionMc = nullptr;
    PalImg = nullptr;
    HomeMc = nullptr;
    FinPage = nullptr;
    nMc = nullptr;
    ext_level = nullptr;
    watch_vid = nullptr;
    popUp = nullptr;
    MCClip = nullptr;
    pannals = nullptr;
    called = nullptr;
    f1 = f2 = f3 = f4 = nullptr;
    timetxt = nullptr;
    scoretxt = nullptr;

    // ads
    isBackground = false;
    BackPressed = false;
    GAME_DEACTIVE = false;
    OnLoaderComplete = false;
    OnAdComplete = false;
    addisposed = false;
    ExitAdShow = false;
    FinalAdShow = false;
    adIsshowed = false;
    LevelCompletbg = false;
    RequestFilled = false;
    interstitialVideoAd = nullptr;
    bta.clear();
    ita.clear();
    android_app_id.clear();
    android_video_zone.clear();
    options = platform::AdColonyOptions{};

    // level choice
    LevelClip = nullptr;
    CLASSArr = {nullptr, globeRef(1), globeRef(2), globeRef(3), globeRef(4)};
    SceneClip = nullptr;
    currentClassClip = nullptr;
    ClassRef = nullptr;

    // resume rows
    FrameArr.assign(5, ResumeRow{});

    // level end
    ADSCLIP = nullptr;
    ADS_SUBCLIP = nullptr;

    // lifecycle
    timedeactive = false;
    LoadOnce = false;

    // hint and connectivity
    Hint_clicked = false;
    yes_Clicked = false;
    no_Clicked = false;
    screenDismiss = false;
    gameInterPause = false;

    // views, arrows and zoom
    ZoomMC = nullptr;
    MClip = nullptr;
    CurFrame = 0;
    IdNum = 0;
    TopCount = 0;
    DOWNPRESSED = false;
    DOWNPARENT_CLIP = nullptr;
    DOWNPARENT_PRESSED = false;

    // inventory
    ContentClip = nullptr;
    PannalMoveClip = nullptr;
    CalledParentClip = nullptr;
    CalledClip = nullptr;
    CollectNum = 0;
    INWIND_INT = 0;

    // drag-and-drop and the close-up window
    pendingdrop::clear();
    HIT_ID = 0;
    HIT_MOVE_CLIP = nullptr;
    HIT_PARENT_CLIP = nullptr;
    TEMP_HIT_ID = 0;
    TEMP_HIT_MOVE_CLIP = nullptr;
    TEMP_HIT_PARENT_CLIP = nullptr;
    PannalClip = nullptr;
    DragObject = false;
    SAMEOBJECT_FOUND = false;
    SAME_OBJINT = 0;
    PanNum = 0;

    // Every per-level row (scene and class names, arrows, window openers, pieced items) from
    // the levels' registered tables.
    LevelScript::fillEngineTables();
}
