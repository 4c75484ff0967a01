#pragma once
// Hotspot steps: the few things a label of a close-up does, written once over the active level's
// record. Most close-up labels of a level are one of
//
//   "a1"  if (puzzles::jumpIfSet(c, 15, "a3")) return;   // done: move on to the later label
//         puzzles::jump(c, "a1");                         // else rest here ...
//         puzzles::waitForItem(c, 24);                    // ... waiting for item 24 on "hitMc"
//   "a2"  puzzles::playThenSet(15);                       // the drop's animation: flag 15, input held
//   "a3"  puzzles::release();
//         puzzles::offer(c, "obj1_0");                    // the reward, until it is taken
//
// and a tap that opens something is puzzles::tapToOpen(c, "ClickMc", handler), whose handler
// starts with puzzles::tapped(e, handler). Marks of placed pieces follow their flags with
// puzzles::marks(c, {0, 45, 46, 47}, "a3"). A nested face (a puzzle inside a close-up) opens
// with puzzles::openNested and is closed for the Down arrow with puzzles::closeNested.
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles {

// ---- the active level's record ----
int flag(int n);            // entry n of HitProcessArr, 0 outside the table or without a level
void setFlag(int n);        // entry n set to 1
bool taken(int item);       // ObjectTakeArr's entry is 1
bool pieceTaken(int item, int piece);
// Whether the reward clip "obj<N>_<k>" has been taken (its item, or piece k of a pieced item).
bool rewardTaken(const std::string& name);

// ---- moving clips ----
void jump(const display::ClipPtr& clip, const std::string& label);  // move there and stop
// "Flag set: jump there": moves the clip to `label` and answers true when flag n is set.
bool jumpIfSet(const display::ClipPtr& clip, int n, const std::string& label);

// ---- input ----
void freeze();   // the engine's input freeze
void release();

// ---- the steps ----
// Registers the drop target: `item` onto the close-up's test clip `hitName`.
void waitForItem(const display::ClipPtr& closeup, int item, const std::string& hitName = "hitMc");
// A passing label while something plays: the flag is set and input is held until the next
// resting label releases it.
void playThenSet(int n);
// Makes the close-up's child tappable with h; the handler lets go of it with tapped().
void tapToOpen(const display::ClipPtr& closeup, const std::string& child, display::Handler h);
void tapped(display::Event& e, display::Handler h);
void unhook(display::DisplayObject* obj, display::Handler h);
// The reward rule: hidden when taken, else the close-up stops and the clip can be picked up.
void offer(const display::ClipPtr& closeup, const std::string& name);
// Hides a room picture's reward clip once it is taken.
void hideTaken(const display::ClipPtr& picture, const std::string& name);
// A room picture: on `setLabel` with its rewards hidden once taken while flag n is set, else on "a1".
void showPicture(const display::ClipPtr& picture, int n, const std::vector<std::string>& rewards,
                 const std::string& setLabel = "a2");
// Marks "same1".."sameN" of a clip: mark k on `setLabel` while flags[k] is set, else on "a1".
void marks(const display::ClipPtr& clip, const std::vector<int>& flags, const std::string& setLabel);

// ---- nested faces ----
// The tap on a close-up's opener: the close-up becomes the nested close-up (Down closes it
// first), the opener lets go of h, and the close-up shows `face`.
void openNestedFace(display::Event& e, display::Handler h, const std::string& face = "a2");
void closeNested();

}  // namespace puzzles
