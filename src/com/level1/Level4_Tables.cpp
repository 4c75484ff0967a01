// Level 1's tables (see MAP.md for what leads to what).
#include "com/level1/Level4_Tables.h"

#include "Globe/Globe4.h"

const LevelTables& level4Tables() {
    static const LevelTables t = [] {
        const std::vector<int> right{0, 1, 0, 0, 0}, both{0, 1, 1, 0, 0}, left{0, 0, 1, 0, 0};
        LevelTables l;
        l.sceneSymbol = "LevelMClip4";
        l.contentFile = "level1.json";
        l.scriptClass = "Level4";
        l.timerStore = "subLEVEL4shared";
        l.rightFrom = {"", "a1", "a2", "a3", "a4", "a5"};
        l.rightTo = {"", "a2", "a3", "a4", "a5", "a6"};
        // The window's frames 1 to 8: the tablet (7), ..., the container (frame 5, from item 4).
        l.windowOpeners = {0, 7, 1, 11, 18, 4, 8, 15, 26};
        l.windowSplice = {0, 0, 0, 1, 1, 0, 1, 1, 1};
        l.windowReopenOnReset = {5};
        l.btnVisible = {{}, right, both, both, both, both, left};
        // Items 3, 4 and 5 come in three pieces each; item 3's go into the container, item 5's
        // onto a target in the room.
        l.pieces.items = {
            {.item = 3, .piecesPerTarget = 3, .placedFlags = {0, 41, 42, 43}, .markPlaysInWindow = true},
            {.item = 4, .piecesPerTarget = 3, .placedFlags = {0, 36, 37, 38}},
            {.item = 5, .piecesPerTarget = 3, .placedFlags = {0, 45, 46, 47}, .markPlaysInRoom = true},
        };
        l.pieces.heldCount = &Globe4::heldCount;
        l.pieces.hitCount = &Globe4::hitCount;
        l.pieces.pieceMark = &Globe4::pieceMark;
        l.container = {.item = 26,
                       .windowEntry = 5,
                       .windowLabel = "a5",
                       .markFlags = {0, 36, 37, 38},
                       .shownFlag = 40,
                       .pieceItem = 5,
                       .stripContent = "content4"};
        return l;
    }();
    return t;
}
