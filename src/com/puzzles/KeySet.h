#pragma once
// A keypad whose code is a set of keys, each pressed once, in any order. A pressed key goes to
// frame 2. A key of the set pressed the first time marks it; the last mark solves it (the keys
// stay lit, input stays free: the level opens the close-up). A key pressed twice, or one not in
// the set, freezes input and, restartMs later, runs the level's restart, which puts every key
// back on frame 1 and forgets the marks.
//
// The code and its marks live in named lists that the level owns: `groups` and `marks` hold one
// group each (entry 1; entry 0 unused), and the current group and marks are the very lists stored
// there, not copies, so a mark written through them stays stored. After each right press the
// current lists are let go (new empty lists) and looked up again; they are never cleared, since
// clearing them would wipe the stored code and marks.
//
//   const puzzles::KeySet& keypadM22() {
//       static const puzzles::KeySet k{.closeup = &Level7::closeupClip[22], .keys = 9, .code = {0, 3, 4, 8},
//           .groups = &..._OrderArr, .marks = &..._ValueArr, .current = &..._OrderCount,
//           .group = &..._OrderTempArr, .groupMarks = &..._ValueTempArr, .right = &..._IncCount,
//           .last = &..._OrderClip, .onPress = &..._numOrderFun, .restart = &..._ResetFun};
//       return k;
//   }
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct KeySet {
    using List = std::shared_ptr<std::vector<int>>;

    display::ClipPtr* closeup;     // holds the keys "<prefix>1".."<prefix>N"
    int keys;
    std::vector<int> code;         // the set, index 0 unused
    std::vector<List>* groups;     // the stored groups (entry 1 is the code)
    std::vector<List>* marks;      // the stored marks, one row per group
    int* current;                  // the index of the current group
    List* group;                   // the current group: the very list stored in groups
    List* groupMarks;              // the current marks: the very list stored in marks
    int* right;                    // right presses so far
    display::ClipPtr* last;        // the key pressed last
    display::Handler onPress;      // the level's key handler (calls pressKey)
    void (*restart)();             // the level's restart (calls restartKeys), restartMs after a wrong key
    double restartMs = 500;
    std::string prefix = "num";
};

enum class KeyPress { Right, Solved, Wrong, Ignored };

// Every field back to its start: the stored lists fresh, the current lists empty, no count.
void resetKeys(const KeySet& k);
// The current group and marks become the stored ones at the current index.
void lookUpKeys(const KeySet& k);
// Looks the group up, then every key: its number as `Pid`, a button on frame 1, the handler once.
void armKeys(const KeySet& k);
void disarmKeys(const KeySet& k);
// A key pressed (its `Pid`); on Wrong, input is frozen and the restart is on its way.
KeyPress pressKey(const KeySet& k, display::Event& e);
// The restart: input back, the fields fresh, the keys up and armed again.
void restartKeys(const KeySet& k);

}  // namespace puzzles
