#pragma once
// The levels the game has: the app registers each level's script class with the room engine
// once at start-up. A new level adds one line to LevelRegistry.cpp.

// Registers the hooks of every level script class the game has.
void registerBuiltinLevels();
