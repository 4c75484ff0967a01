#pragma once
// The four levels' tables, registered as the app registers them (without the level scripts, which
// each test registers, real or fixture, as it needs).
#include "com/level1/Level4_Tables.h"
#include "com/level2/Level5_Tables.h"
#include "com/level3/Level6_Tables.h"
#include "com/level4/Level7_Tables.h"
#include "com/room/LevelScript.h"

inline void registerBuiltinLevelTables() {
    LevelScript::registerTables(1, level4Tables());
    LevelScript::registerTables(2, level5Tables());
    LevelScript::registerTables(3, level6Tables());
    LevelScript::registerTables(4, level7Tables());
}
