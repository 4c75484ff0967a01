// Level 2's tables.
#include "com/level2/Level5_Tables.h"

const LevelTables& level5Tables() {
    static const LevelTables t = [] {
        // Each row of btnVisible: "", Right, Left, Up, Down.
        const std::vector<int> right{0, 1, 0, 0, 0}, both{0, 1, 1, 0, 0}, left{0, 0, 1, 0, 0};
        LevelTables l;
        l.sceneSymbol = "LevelMClip5";
        l.contentFile = "level2.json";
        l.scriptClass = "Level5";
        l.timerStore = "sublevel5shared";  // level 2's store has always been spelt in lower case
        l.rightFrom = {"", "a1", "a2", "a3", "a4", "a5"};
        l.rightTo = {"", "a2", "a3", "a4", "a5", "a6"};
        l.windowOpeners = {0, 14, 22, 1, 26, 9};
        l.windowSplice = {0, 1, 1, 1, 1, 1};
        l.btnVisible = {{}, right, both, both, both, both, left};
        return l;
    }();
    return t;
}
