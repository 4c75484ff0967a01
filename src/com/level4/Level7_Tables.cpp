// Level 4's tables.
#include "com/level4/Level7_Tables.h"

const LevelTables& level7Tables() {
    static const LevelTables t = [] {
        // Each row of btnVisible: "", Right, Left, Up, Down.
        const std::vector<int> both{0, 1, 1, 0, 0}, left{0, 0, 1, 0, 0}, none{0, 0, 0, 0, 0};
        LevelTables l;
        l.sceneSymbol = "LevelMClip7";
        l.contentFile = "level4.json";
        l.scriptClass = "Level7";
        l.timerStore = "subLEVEL7shared";
        l.rightFrom = {"", "a1", "a2", "a3"};
        l.rightTo = {"", "a2", "a3", "a4"};
        l.windowOpeners = {0, 10, 11, 13, 31, 9, 36, 16};
        l.windowSplice = {0, 0, 1, 0, 1, 0, 1, 1};
        l.btnVisible = {{}, none, both, both, left};
        // m19_1 takes items 30 and 27, one slot each.
        l.twoItemTarget = {.targetName = "m19_1", .items = {30, 27}};
        return l;
    }();
    return t;
}
