#pragma once
// Code entry: a row of tap dials or a keypad whose taps are recorded by the tapped control's
// name ("d1", "d2", ...) and compared with an answer written the same way. Each tap moves the
// control to its next frame (a dial on its last frame stays there). Two rules for a wrong entry:
//   - Grow (tap dials): the entry only grows; once it has left the answer it can never match
//     until the level empties it (the Down arrow). Each tap is held 300 ms, glowing, input frozen.
//   - ClearAtOnce (keypads): the first key that leaves the answer empties the entry and puts
//     every key back on frame 1; a hold per press is optional.
// A complete entry counts only while the clue flag is set (the level's clue, or the flag that lets
// the keypad be armed at all). Solved: the solved flag is set, the
// clue item leaves the strip (if any), the controls are unhooked and, 300 ms later, the close-up
// plays from its reveal label. The hold's release and the reveal run in that order in the same
// tick, so nothing can slip in between; a close-up closed meanwhile plays nothing.
//
// A level configures one CodeEntry a code, with its own fields, and its handlers delegate:
//
//   const puzzles::CodeEntry& codeM25() {
//       static const puzzles::CodeEntry c{.closeup = &Level4::LEVEL4_FRAMEMC6_SUB25_M25, .controls = 6,
//           .entry = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str, .answer = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str1,
//           .last = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Clip, .flags = &Globe4::HitProcessArr,
//           .clueFlag = 52, .solvedFlag = 53, .removeItem = 8, .revealLabel = "a3",
//           .wrong = puzzles::CodeEntry::Wrong::ClearAtOnce, .holdEachTap = false,
//           .onTap = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun, .glow = nullptr};
//       return c;
//   }
//   void Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun(Event& e) { puzzles::tap(codeM25(), e); }
//   ... and the face's resting label calls puzzles::arm(codeM25()).
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

struct CodeEntry {
    enum class Wrong { Grow, ClearAtOnce };

    display::ClipPtr* closeup;         // holds the controls d1..dN
    int controls;
    std::string* entry;                // the names tapped so far
    const std::string* answer;
    display::ClipPtr* last;            // the control tapped last (nullptr: not kept)
    std::vector<int>* flags;           // the level's flags (HitProcessArr)
    int clueFlag;
    int solvedFlag;
    int removeItem;                    // leaves the strip on success (0: none)
    const char* revealLabel;
    Wrong wrong;
    bool holdEachTap;                  // glow and freeze each tap for holdMs
    display::Handler onTap;            // the level's handler (calls tap())
    const display::GlowFilter* glow;
    double holdMs = 300;
    bool revealAtOnce = false;         // the close-up plays on at the solving tap (the hold runs out on its own)
    void (*afterHold)() = nullptr;     // the level's callback at the end of each hold (else the hold ends itself)
};

// The end of a hold: input back, the glow off the control tapped last.
void endHold(const CodeEntry& c);

// Makes every control tappable.
void arm(const CodeEntry& c);
void tap(const CodeEntry& c, display::Event& e);

}  // namespace puzzles
