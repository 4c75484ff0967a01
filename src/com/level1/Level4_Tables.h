#pragma once
// Level 1's tables for the room engine: names, arrows, the window's openers, the arrows' start
// values, its three pieced items and the container that takes item 4's pieces.
#include "com/room/LevelTables.h"

const LevelTables& level4Tables();
