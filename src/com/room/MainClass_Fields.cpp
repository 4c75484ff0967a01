// Definitions of every static field of MainClass and their start values (resetStatics), which
// are set once here when the program loads and again at each restart.
#include "com/room/MainClass.h"

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/PendingDrop.h"

// Each clip, object and text handle is a shared pointer, so it keeps its display object alive
// until the field is reassigned; resetStatics sets it to null to give up that share.
display::ClipPtr MainClass::MainMC;
display::ClipPtr MainClass::FrameClip;
display::ClipPtr MainClass::LOADCLIP;
bool MainClass::onLoaderStart = false;
bool MainClass::gametimeStart = false;
bool MainClass::GAME_LOADED = false;
unsigned long MainClass::InputReleaseCount;
// A plain pointer: resetStatics only sets it to null and deletes nothing.
platform::Store* MainClass::Main_SO = nullptr;
display::ClipPtr MainClass::LOADPANCLIP;
display::ClipPtr MainClass::SELECTIONCLIP;
display::ClipPtr MainClass::Load_Mc;
display::ObjPtr MainClass::play_btn;
display::ObjPtr MainClass::rateBtn;
display::ObjPtr MainClass::PrivacyClip;
display::ObjPtr MainClass::next_btns;
display::ClipPtr MainClass::LevelSelectMc;
display::ClipPtr MainClass::Loadpan_mc;
display::ClipPtr MainClass::SelectionMc;
display::ClipPtr MainClass::PalImg;
display::ClipPtr MainClass::HomeMc;
display::ClipPtr MainClass::FinPage;
display::ClipPtr MainClass::nMc;
display::ClipPtr MainClass::ext_level;
display::ClipPtr MainClass::watch_vid;
display::ClipPtr MainClass::popUp;
display::ClipPtr MainClass::MCClip;
display::ClipPtr MainClass::pannals;
display::ClipPtr MainClass::called;
display::TextPtr MainClass::f1;
display::TextPtr MainClass::f2;
display::TextPtr MainClass::f3;
display::TextPtr MainClass::f4;
display::TextPtr MainClass::timetxt;
display::TextPtr MainClass::scoretxt;
bool MainClass::isBackground = false;
bool MainClass::BackPressed = false;
bool MainClass::GAME_DEACTIVE = false;
bool MainClass::OnLoaderComplete = false;
bool MainClass::OnAdComplete = false;
bool MainClass::addisposed = false;
bool MainClass::ExitAdShow = false;
bool MainClass::FinalAdShow = false;
bool MainClass::adIsshowed = false;
bool MainClass::LevelCompletbg = false;
bool MainClass::RequestFilled = false;
platform::AdColonyAd MainClass::interstitialVideoAd;
std::string MainClass::bta;
std::string MainClass::ita;
std::string MainClass::android_app_id;
std::string MainClass::android_video_zone;
platform::AdColonyOptions MainClass::options;
display::ObjPtr MainClass::LevelClip;
std::vector<std::string> MainClass::SWCArr;
std::vector<std::string> MainClass::SWCClassArr;
// Indexed by level number, which is why resetStatics puts a null record in position 0.
std::vector<const GlobeRef*> MainClass::CLASSArr;
display::ClipPtr MainClass::SceneClip;
display::ObjPtr MainClass::currentClassClip;
// While this is null, the strip and drag code falls back on globeRef for the current level number.
const GlobeRef* MainClass::ClassRef = nullptr;
std::vector<ResumeRow> MainClass::FrameArr;
display::ClipPtr MainClass::ADSCLIP;
display::ClipPtr MainClass::ADS_SUBCLIP;
bool MainClass::timedeactive = false;
bool MainClass::LoadOnce = false;
bool MainClass::Hint_clicked = false;
bool MainClass::yes_Clicked = false;
bool MainClass::no_Clicked = false;
bool MainClass::screenDismiss = false;
bool MainClass::gameInterPause = false;
display::ClipPtr MainClass::ZoomMC;
display::ClipPtr MainClass::MClip;
int MainClass::CurFrame = 0;
int MainClass::IdNum = 0;
int MainClass::TopCount = 0;
bool MainClass::DOWNPRESSED = false;
display::ClipPtr MainClass::DOWNPARENT_CLIP;
bool MainClass::DOWNPARENT_PRESSED = false;
std::vector<std::vector<std::string>> MainClass::RIGHTArr;
std::vector<std::vector<std::string>> MainClass::RIGHTGOArr;
std::vector<std::vector<std::string>> MainClass::LEFTArr;
std::vector<std::vector<std::string>> MainClass::LEFTGOArr;
display::ClipPtr MainClass::ContentClip;
// InvFun points this at ContentClip, and the scroll handlers move the strip through it.
display::ClipPtr MainClass::PannalMoveClip;
// The holder that follows the finger in a drag and flies in a pick-up. It rests off the stage, at
// x 1500 after a drag and at x -500 after a pick-up.
display::ClipPtr MainClass::CalledParentClip;
// Its frame number is the item number, so going to frame 7 shows item 7.
display::ClipPtr MainClass::CalledClip;
// The item being picked up, kept here because forloop2 receives only the holder when the flight
// ends.
int MainClass::CollectNum = 0;
// The item whose close-up is open, 0 for none; PANSPLICEFUN does nothing while it is 0.
int MainClass::INWIND_INT = 0;
// The first index is the level, the second the window's frame, and the value is the item that
// opens it. With a row of 0, 5, 3, pressing item 3 while the window is at "empty" sends it to
// frame 2.
std::vector<std::vector<int>> MainClass::INWINDArr;
// Runs parallel to INWINDArr. With 0 the item opens its close-up and stays in the strip, with 1 it
// also leaves once something is taken from it, and with 2 a press starts a drag instead.
std::vector<std::vector<int>> MainClass::INWSPLICEINDArr;
// Items that come in pieces, by level; an item's position here is also its position in
// SAMEOBJHITArr, so the two rows must be kept in step.
std::vector<std::vector<int>> MainClass::SAMEOBJArr;
// How many placed pieces complete the target.
std::vector<std::vector<int>> MainClass::SAMEOBJHITArr;
// Flags to raise, indexed by the number of pieces placed so far. UP_FUN overwrites the level's row
// with the dragged item's placedFlags before it tests the drop.
std::vector<std::vector<int>> MainClass::SAMEOBJHITVALArr;
// The item the current target accepts. A drop counts only when this is not 0 and both target clips
// below are set.
int MainClass::HIT_ID = 0;
display::ObjPtr MainClass::HIT_MOVE_CLIP;
display::ClipPtr MainClass::HIT_PARENT_CLIP;
// The room's target, put aside while a close-up is open; CloseBtnFun puts it back, whereas
// InWindCloseFun discards it.
int MainClass::TEMP_HIT_ID = 0;
display::ObjPtr MainClass::TEMP_HIT_MOVE_CLIP;
display::ClipPtr MainClass::TEMP_HIT_PARENT_CLIP;
display::ClipPtr MainClass::PannalClip;
// True from the press to the end of the drag, so that a second press cannot start another one.
bool MainClass::DragObject = false;
bool MainClass::SAMEOBJECT_FOUND = false;
int MainClass::SAME_OBJINT = 0;
int MainClass::PanNum = 0;

// Assigns the fields directly and leaves the per-level rows to the last call, so a new field that
// must not survive a restart needs its own line here.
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

// Must stay below every definition above: variables in one source file are initialised in order,
// so a field defined further down with a run-time initialiser would be set up after the reset and
// lose the value it was given.
[[maybe_unused]] static const bool mainClassStarted = (MainClass::resetStatics(), true);
