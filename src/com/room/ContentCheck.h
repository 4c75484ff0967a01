#pragma once
// Checks the drawn content against what the game's scripts take for granted, before the game
// starts on it: every inventory content clip has an icon and a slot for each item of its level,
// and every loose item of a level scene is named "obj", an item number of the level, "_" and a
// piece digit (0 for a whole item, 1 to 3 for a piece of an item that comes in pieces).
#include <string>
#include <vector>

#include "display/Content.h"

// The problems found, each naming the symbol and the child; empty when the content is sound.
std::vector<std::string> checkGameContent(const display::Library& lib);

// The file of each registered level, with the scene clip it must define (from the level tables).
std::vector<display::RequiredFile> levelContentFiles();
