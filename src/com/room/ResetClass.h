#pragma once
// Dispatch to the chosen level: ResetClass calls the level script class and the progress record
// of the level number held by MainClass::LevelClip at the moment of the call. A level number
// outside 1 to 4 does nothing; a level whose script has not registered its members does only the
// record's part.
class ResetClass {
public:
    static void LEVELSFun();          // ZoomScriptFun, view callbacks, close-up callbacks, arrows
    static void LEVELSBTNFun();       // arrows
    static void LEVELSInitCallFun();  // view callbacks, then close-up callbacks
    static void ZOOMSCRIPTCALLFUN();  // the hotspots' callbacks of the view shown
    static void InCallFun();          // close-up callbacks
    static void LevelsObjCallFun();   // lays the inventory out
    static void ZOOMCHECKFUN();       // the record's UpdateFun
    static void LEVELSSAVEFUNC();     // counters into the level's fields, record and timer store written
    static void LEVELSLOADFUNC();     // record and timer store read
    static void LEVELSCLEARFUNC();    // record and timer store cleared
    static void SameObjectFun();      // the held counts of the level's pieced items onto their icons
    static void RESETFUN();           // a new game for the level
    static void ResetVariableFun();   // the level's resettable puzzles back to their start
    static void LevelPlayCheckFun(int slot);  // applies a match of the dragged item
    static void EachLevelCheckFun();          // a two-item target (the level's tables) takes either item

    static constexpr int kTwoItemTargetId = 100;
    static constexpr double kTwoItemRearmMs = 300;
};
