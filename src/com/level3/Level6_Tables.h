#pragma once
// Level 3's tables for the room engine: names, arrows, the window's openers and the arrows'
// start values.
#include "com/room/LevelTables.h"

const LevelTables& level6Tables();
