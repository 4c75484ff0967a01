// The level script classes the game has. Each level adds one line here.
#include "app/LevelRegistry.h"

#include "com/level1/Level4.h"
#include "com/level2/Level5.h"
#include "com/level3/Level6.h"
#include "com/room/LevelScript.h"

void registerBuiltinLevels() {
    LevelScript::registerLevel(1, Level4::hooks());
    // LevelScript::registerLevel(2, Level5::hooks());  // once its scene is drawn
    LevelScript::registerLevel(3, Level6::hooks());
    // LevelScript::registerLevel(4, Level7::hooks());
}
