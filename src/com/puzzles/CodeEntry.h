#pragma once
// Codes entered on keys: tap codes and keypads. Each tap adds the key's instance name to the
// entry ("d1d1d2..."); the entry that equals the code solves it. The two rules the levels use
// for a wrong entry:
//   - KeepUntilDown: the entry just grows; only leaving the face (the level's ResetVariableFun,
//     run by Down) clears it, so a wrong tap spoils the entry until then;
//   - ClearAtOnce: as soon as the entry stops being the start of the code it is cleared and every
//     key springs back to frame 1.
// The key shows the tap either by a glow held for `feedbackMs` with input frozen (Glow), or by
// stepping to its pressed frame (Press).
//
//   const puzzles::CodeEntry& codeM25() {
//       static const puzzles::CodeEntry c{
//           .closeup = &Level4::LEVEL4_FRAMEMC6_SUB25_M25, .keys = 6,
//           .entry = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str, .code = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_str1,
//           .lastKey = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Clip,
//           .handler = &Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun,
//           .wrong = puzzles::CodeEntry::Wrong::ClearAtOnce, .feedback = puzzles::CodeEntry::Feedback::Press,
//           .solvedFlag = 53, .removeItem = 8};
//       return c;
//   }
//   void Level4::LEVEL4_FRAMEMC6_SUB25_M25_Numberfun(Event& e) { puzzles::codeTap(codeM25(), e); }
#include <string>

#include "display/DisplayObject.h"

namespace puzzles {

struct CodeEntry {
    enum class Wrong { KeepUntilDown, ClearAtOnce };
    enum class Feedback { Glow, Press };

    display::ClipPtr* closeup = nullptr;    // the face that holds keys d1 .. dN
    int keys = 0;
    std::string* entry = nullptr;           // the level's entry field
    const std::string* code = nullptr;      // the level's code
    display::ClipPtr* lastKey = nullptr;    // the level's field for the key tapped last (may be null)
    display::Handler handler = nullptr;     // the keys' tap handler
    Wrong wrong = Wrong::KeepUntilDown;
    Feedback feedback = Feedback::Glow;
    const display::GlowFilter* glow = nullptr;  // Glow: the highlight
    double feedbackMs = 300;                // Glow: how long input is held with the key lit
    void (*afterFeedback)() = nullptr;      // Glow: the level's callback at its end (else codeFeedbackDone)
    int gateFlag = 0;                       // accepted only once this flag is set (0: always)
    int solvedFlag = 0;                     // set on success; while set, the code is not taken again
    int removeItem = 0;                     // an item that leaves the strip on success
    const char* successLabel = "a3";
    double successDelayMs = 300;            // 0: the face plays on at once
};

// Makes the keys tappable.
void armCode(const CodeEntry& c);
// One tap on a key. True when it solved the code.
bool codeTap(const CodeEntry& c, display::Event& e);
// The end of a Glow feedback: input back, the last key unlit.
void codeFeedbackDone(const CodeEntry& c);

}  // namespace puzzles
