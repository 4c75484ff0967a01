#pragma once
// Level 4's tables for the room engine: names, arrows, the window's openers and the arrows'
// start values, and the two-item target of m19.
#include "com/room/LevelTables.h"

const LevelTables& level7Tables();
