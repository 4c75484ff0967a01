// The levels the game has: each brings its script's hooks and its tables. A new level adds its
// folder under src/com and one line here.
#include "app/LevelRegistry.h"

#include "com/level1/Level4.h"
#include "com/level1/Level4_Tables.h"
#include "com/level2/Level5.h"
#include "com/level2/Level5_Tables.h"
#include "com/level3/Level6.h"
#include "com/level3/Level6_Tables.h"
#include "com/level4/Level7.h"
#include "com/level4/Level7_Tables.h"
#include "com/room/LevelScript.h"

void registerBuiltinLevels() {
    LevelScript::registerLevel(1, Level4::hooks(), level4Tables());
    LevelScript::registerLevel(2, Level5::hooks(), level5Tables());
    LevelScript::registerLevel(3, Level6::hooks(), level6Tables());
    LevelScript::registerLevel(4, Level7::hooks(), level7Tables());
    // The scripts' statics that start from their tables (the arrows) take their start values.
    LevelScript::resetLevelStatics();
}
