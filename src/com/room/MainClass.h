#pragma once
// MainClass: the document class. It owns the screens, the level menu and panel, the ads, the
// lifecycle, the saving and resuming and the room engine every level plugs into. Everything is
// static; the groups below follow the areas of the game they serve.
//
// Tables that the game indexes from 1 keep an unused entry at index 0 ("" in the stores).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "display/DisplayObject.h"
#include "platform/Ads.h"

namespace platform {
class Store;
}

struct GlobeRef;

// One level's resume row (entries 1 to 4 of a row of FrameArr).
struct ResumeRow {
    int CurFrame = 0;          // 1: the scene's frame (the view shown); 0 = nothing to resume
    int IdNum = 0;             // 2: child index the zoomed hotspot had before it was raised
    int TopCount = 0;          // 3: number of the zoomed hotspot; 0 = none
    bool DOWNPRESSED = false;  // 4: a hotspot is zoomed
    bool operator==(const ResumeRow&) const = default;
};

class MainClass {
public:
    using Event = display::Event;
    using ClipPtr = display::ClipPtr;
    using TextPtr = display::TextPtr;
    using ObjPtr = display::ObjPtr;

    // Puts every static field back to its start value (tests, and a restart of the app).
    static void resetStatics();
    // The chosen level's number (the tile's `num`), 0 while no level has been chosen.
    static int levelNum();

    // ---- start-up and screen flow: the document, the loader, title and instructions pages ----
    static ClipPtr MainMC;     // the document clip (main timeline), set by the constructor
    static ClipPtr FrameClip;  // the same clip once wired; the placed instances are reached through it
    static ClipPtr LOADCLIP;   // the loader clip once wired
    static bool onLoaderStart;
    static bool gametimeStart;  // the app-wide started flag
    static bool GAME_LOADED;    // a game was started with Play
    static platform::Store* Main_SO;  // "mainshardgthsdfsdvondra" (see openMainStore)
    static ClipPtr LOADPANCLIP;    // the loading panel once wired
    static ClipPtr SELECTIONCLIP;  // the level panel once wired

    static void create(const ClipPtr& document);  // the constructor
    static void init(Event& e);                   // on being added to the stage
    static void LevelStartFun();
    static void LOADERFUN();
    static void LOADERFUN_1();
    static void LOADERFUN_2();
    static void LOADERFUN_3();
    static void LOADERFUN_4();
    static void LOADERFUN_5();
    static void InterstitialAdFun();
    static void LDOORPLAYPAGE();
    static void playBtnFun(Event& e);
    static void rateBtnFun(Event& e);
    static void INSTRUCTIONPAGE();
    static void PrivacyBtnFun(Event& e);
    static void nextBtnFun(Event& e);
    static void LdoorFunMain();
    static void LevelSelectClipFun();
    static void DisabledFunc();
    static void EnabledFunc();
    // How many times input has been released (EnabledFunc) in this run: lets a dialog tell whether
    // a freeze that was under way when it opened has been released meanwhile.
    static unsigned long InputReleaseCount;

    // ---- placed instances of the main timeline (set by the game-screen set-up) ----
    static ClipPtr Load_Mc;
    static ObjPtr play_btn;
    static ObjPtr rateBtn;
    static ObjPtr PrivacyClip;
    static ObjPtr next_btns;
    static ClipPtr LevelSelectMc;
    static ClipPtr Loadpan_mc;
    static ClipPtr SelectionMc;
    static ClipPtr PalImg;
    static ClipPtr HomeMc;
    static ClipPtr FinPage;
    static ClipPtr nMc;
    static ClipPtr ext_level;
    static ClipPtr watch_vid;
    static ClipPtr popUp;
    static ClipPtr MCClip;
    static ClipPtr pannals;
    static ClipPtr called;
    static TextPtr f1;
    static TextPtr f2;
    static TextPtr f3;
    static TextPtr f4;
    static TextPtr timetxt;
    static TextPtr scoretxt;

    // ---- ads: marks, the kept video and the network settings ----
    static bool isBackground;
    static bool BackPressed;
    static bool GAME_DEACTIVE;
    static bool OnLoaderComplete;
    static bool OnAdComplete;
    static bool addisposed;
    static bool ExitAdShow;
    static bool FinalAdShow;
    static bool adIsshowed;
    static bool LevelCompletbg;
    static bool RequestFilled;
    static platform::AdColonyAd interstitialVideoAd;  // the kept AdColony video, none at start
    static std::string bta;                 // AdMob banner unit
    static std::string ita;                 // AdMob interstitial unit
    static std::string android_app_id;      // AdColony application
    static std::string android_video_zone;  // AdColony video zone
    static platform::AdColonyOptions options;

    static void AdMobExample();
    static void LOAD_BANNER();
    static void showSmartBanner();
    static void banner_new();
    static void destroyAd();
    static void preloadInterstitialAd();
    static void showPendingInterstitial();
    static void disposeInterstitial();
    static void PlayGoFun();
    static void ADRESETFUN();
    // AdMob events (listeners of platform::AdMob).
    static void onAdClosed(const platform::AdMobEvent& e);
    static void onAdFailed(const platform::AdMobEvent& e);
    static void onAdLoaded(const platform::AdMobEvent& e);
    static void AdColonyExample();
    static void AdcolonyRequestFun();
    static void AdcolonyShowFun();
    // AdColony events (a listener of platform::AdColony).
    static void handleInterstitialEvent(const platform::AdColonyEvent& e);

    // ---- level choice, level panel and home dialog ----
    static ObjPtr LevelClip;  // the tapped tile; its `num` is the level number
    static std::vector<std::string> SWCArr;        // scene clip symbols, "" then LevelMClip4..7
    static std::vector<std::string> SWCClassArr;   // level script classes, "" then Level4..7
    static std::vector<const GlobeRef*> CLASSArr;  // progress records, none then Globe4..7
    static ClipPtr SceneClip;         // the scene clip in use
    static ObjPtr currentClassClip;   // the level script instance in use
    static const GlobeRef* ClassRef;  // the chosen level's progress record

    static void LevelSelectFun(Event& e);
    static void LOADPANCLIP_1();
    static void LOADPANCLIP_2();
    static void LOADPANCLIP_3();
    static void LOADPANCLIP_4();
    static void SELECTIONCLIP_1();
    static void SELECTIONCLIP_2();
    static void SelectplayBtnFun(Event& e);
    static void SelectloadbtnFun(Event& e);
    static void SelecthmbtnFun(Event& e);
    static void hintBtnFun(Event& e);
    static void SelectionrateBtnFun(Event& e);

    // ---- saving and resuming: the resume rows and the main store ----
    static std::vector<ResumeRow> FrameArr;  // index 0 unused, rows of levels 1 to 4

    static void MainSaveFun();
    static void MainLoadFun();
    // The main store, opened on first use.
    static platform::Store* openMainStore();
    // Writes the whole resume table as it stands into the main store and flushes it. Used where
    // the store would otherwise be cleared with nothing written after, so that no level's rows
    // are lost on the device.
    static void MainTableSaveFun();
    // Shows row n's entries 1 to 4 in f1 to f4.
    static void ShowResumeRowFun(int n);
    // The table in the main store's format: ["", ["", frame, index, hotspot, zoomed], ...].
    static nlohmann::json frameArrToJson();

    // ---- level end and finish page ----
    static ClipPtr ADSCLIP;
    static ClipPtr ADS_SUBCLIP;

    static void AdsFun();
    static void ADSCLIP_1();
    static void ADSCLIP_2();
    static void ADS_SUBCLIP_1();
    static void ADS_SUBCLIP_2();
    static void ADS_SUBCLIP_3();
    static void ADS_SUBCLIP_4();
    static void FinalPlayGoFun();
    static void FinLevelFun();
    static void playagainBtnFun(Event& e);
    static void FinpagerateBtnFun(Event& e);

    // ---- lifecycle, device keys and exit dialog ----
    static bool timedeactive;
    static bool LoadOnce;

    static void handleActivate(Event& e);
    static void onResume(Event& e);
    static void handleDeactivate(Event& e);
    static void handleKeys(Event& e);
    static void ExitAdFun();
    static void ETween1();
    static void ETween2(Event& e);
    static void ETween3(Event& e);

    // ---- walkthrough hint and connectivity: marks ----
    static bool Hint_clicked;
    static bool yes_Clicked;
    static bool no_Clicked;
    static bool screenDismiss;
    static bool gameInterPause;

    // ---- views, arrows and zoom hotspots ----
    static ClipPtr ZoomMC;  // the current view
    static ClipPtr MClip;   // the zoomed hotspot
    static int CurFrame;    // working copy of the chosen level's resume row
    static int IdNum;
    static int TopCount;
    static bool DOWNPRESSED;
    static ClipPtr DOWNPARENT_CLIP;
    static bool DOWNPARENT_PRESSED;
    // Per level: the labels the arrows move from and the labels they lead to.
    static std::vector<std::vector<std::string>> RIGHTArr;
    static std::vector<std::vector<std::string>> RIGHTGOArr;
    static std::vector<std::vector<std::string>> LEFTArr;
    static std::vector<std::vector<std::string>> LEFTGOArr;

    static void ZoomCallFun(int first, int last);
    static void ZoomPressedFun(Event& e);
    static void RightBtnFun(Event& e);
    static void LeftBtnFun(Event& e);
    static void UpBtnFun(Event& e);
    static void DownBtnFun(Event& e);
    static void ZoomResetFun();

    // ---- inventory strip and item pick-up ----
    static ClipPtr ContentClip;
    static ClipPtr PannalMoveClip;
    static ClipPtr CalledParentClip;
    static ClipPtr CalledClip;
    static int CollectNum;
    static int INWIND_INT;
    // Per level (index 0 unused, each row's index 0 unused).
    static std::vector<std::vector<int>> INWINDArr;
    static std::vector<std::vector<int>> INWSPLICEINDArr;
    static std::vector<std::vector<int>> SAMEOBJArr;
    static std::vector<std::vector<int>> SAMEOBJHITArr;
    static std::vector<std::vector<int>> SAMEOBJHITVALArr;

    static void InvFun();
    static void InventoryMoveFun();
    static void udown_fun(Event& e);
    static void ddown_fun(Event& e);
    static void endFun(display::DisplayObject& content);
    static void ObjectTakeClipFun(Event& e);
    static void PANSPLICEFUN();
    static void pannalResetFun();
    static void zoomfun1(display::DisplayObject& holder);
    static void zoomfun2(display::DisplayObject& holder);
    static void forloop2(display::DisplayObject& holder);
    static void funloop();
    static void PannalSpliceFun(int item);
    static void StarVis();

    // ---- drag-and-drop and the close-up window ----
    static int HIT_ID;
    static ObjPtr HIT_MOVE_CLIP;
    static ClipPtr HIT_PARENT_CLIP;
    static int TEMP_HIT_ID;
    static ObjPtr TEMP_HIT_MOVE_CLIP;
    static ClipPtr TEMP_HIT_PARENT_CLIP;
    static ClipPtr PannalClip;  // the icon pressed last (`id` is its item)
    static bool DragObject;
    static bool SAMEOBJECT_FOUND;
    static int SAME_OBJINT;
    static int PanNum;

    static void InventoryDragFun();
    static void PannalsDownFun(Event& e);
    static void ENTER_FUN(Event& e);
    static void UP_FUN(Event& e);
    static void ResetCallFun();
    static void CloseBtnFun(Event& e);
    // The container rule of the level's tables (the Close button on the container's close-up,
    // and Load): while a piece is placed under one of its marks, its shown flag is clear and a
    // piece of its piece item is still to be taken, the flag is set and the container joins the
    // front of the strip; its marks follow the placed pieces. (Level 1: marks 36 to 38 for
    // item 4's pieces, flag 40, item 5's pieces, item 26.)
    static void ContainerRuleFun();
    // Closes the close-up window as every re-attachment of a level's view callbacks does (the
    // level's view-callback set-up calls it first): the container rule while the window shows
    // the container, INWIND_INT 0, CloseBtn hidden, the put-aside target dropped, InWind "empty".
    static void InWindCloseFun();
};
