// Level 3's tables.
#include "com/level3/Level6_Tables.h"

// Builds the tables on the first call only; later calls return a reference to that same read-only
// object.
const LevelTables& level6Tables() {
    static const LevelTables t = [] {
        // Each row of btnVisible: "", Right, Left, Up, Down.
        const std::vector<int> right{0, 1, 0, 0, 0}, left{0, 0, 1, 0, 0};
        LevelTables l;
        l.sceneSymbol = "LevelMClip6";
        l.contentFile = "level3.json";
        l.scriptClass = "Level6";
        l.timerStore = "subLEVEL6shared";
        l.rightFrom = {"", "a1", "a2", "a3", "a4"};
        // Pairs with rightFrom by index after a blank entry 0: entry 1 goes from "a1" to "a2".
        l.rightTo = {"", "a2", "a3", "a4", "a5"};
        l.windowOpeners = {0, 5, 8, 2, 17, 14};
        l.windowSplice = {0, 0, 0, 0, 0, 1};
        // Row 0 is empty; row 1 sets only Right, rows 2 to 5 only Left.
        l.btnVisible = {{}, right, left, left, left, left};
        return l;
    }();
    return t;
}
