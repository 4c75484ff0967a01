#pragma once
// The steps a level's hotspots and close-ups are built from, on the active level's progress
// record: flags and taken items, rewards offered for pick-up, drop targets, one-shot taps,
// nested close-ups, items that fit two targets and come back once, zooming out by itself.
// A level's callbacks are then a line or two each:
//
//   "a1"  if (steps::jumpIfSet(c, 15, "a3")) return;   // done: move on to the later label
//         steps::jump(c, "a1");                         // else rest here ...
//         steps::dropTarget(24, c);                     // ... waiting for item 24 on "hitMc"
//   "a2"  steps::playThenSet(15);                       // the drop's animation: flag 15, input held
//   "a3"  steps::release();
//         steps::offer(c, "obj1_0");                    // the reward, until it is taken
//
// and a tap that opens something is steps::armTap(c, "ClickMc", handler), whose handler starts
// with steps::tapped(e, handler). Room pictures follow a flag with steps::showPicture, marks of
// placed pieces with steps::marks.
#include <string>
#include <utility>
#include <vector>

#include "display/DisplayObject.h"

namespace puzzles::steps {

using display::ClipPtr;
using Labels = std::vector<std::pair<std::string, display::FrameCallback>>;

// ---- the active level's record ----
int flag(int n);          // entry n of HitProcessArr (0 outside the table)
void setFlag(int n);
bool taken(int item);     // entry of ObjectTakeArr is 1
bool pieceTaken(int item, int piece);  // piece k of a pieced item (the level's tables) was taken
// Whether the reward clip "obj<N>_<k>" has been taken (its item, or piece k of a pieced item).
bool rewardTaken(const std::string& name);

// ---- clips ----
void jump(const ClipPtr& clip, const std::string& label);  // move there and stop
// "Flag set: jump there": moves the clip to `label` and answers true when flag n is set.
bool jumpIfSet(const ClipPtr& clip, int n, const std::string& label);
void freeze();
void release();

// ---- views and hotspots ----
// The view clip "Clip<v>" while the scene shows the view's label "a<v>".
ClipPtr viewClip(const ClipPtr& scene, int v);
// A view's loose item: hidden once taken, else it can be picked up.
void armLoose(const ClipPtr& view, const std::string& name);
// Keeps hotspot m<k> of view v in handle, then wires its closed ("a1") and zoomed ("a2") states.
void hookHotspot(const ClipPtr& scene, int v, int k, ClipPtr& handle, const display::FrameCallback& closed,
                 const display::FrameCallback& zoomed);
// The zoomed state: the hotspot stops on "a2", its close-up m<k>_1 is kept in handle and wired.
ClipPtr zoomCloseup(const ClipPtr& hotspot, int k, ClipPtr& handle, const Labels& labels);
// A room picture m<k>_2 of the hotspot, moved to its state.
ClipPtr picture(const ClipPtr& hotspot, int k, const std::string& label);
// A room picture by its flag: on `setLabel` with its rewards hidden once taken while flag n is
// set, else on "a1".
void showPicture(const ClipPtr& picture, int n, const std::vector<std::string>& rewards,
                 const std::string& setLabel = "a2");

// ---- close-up steps ----
// Reward: hidden once taken, else the close-up rests and the item clip can be picked up.
void offer(const ClipPtr& closeup, const std::string& name);
// Hides a picture's item clip once its item is taken.
void hideTaken(const ClipPtr& picture, const std::string& name);
// The drop target: the item that fits, the close-up's test clip, the close-up that plays on.
void dropTarget(int item, const ClipPtr& closeup, const std::string& hitName = "hitMc");
// The same 300 ms later, input frozen meanwhile: a target armed on a label that a drop's play-on
// enters would be cleared by the engine right after. A close-up closed or moved on meanwhile
// takes nothing.
void dropTargetLater(int item, const ClipPtr& closeup, const std::string& hitName = "hitMc");
// A passing label while something plays: the flag is set and input is held until the next
// resting label releases it.
void playThenSet(int n);
// A one-shot tap on the close-up's child (the handler unhooks it with tapped() or unhook()).
void armTap(const ClipPtr& closeup, const std::string& child, display::Handler h);
void unhook(display::DisplayObject* obj, display::Handler h);
void tapped(display::Event& e, display::Handler h);
// Marks "same1".."sameN" of a clip: mark k on `setLabel` while flags[k] is set, else on "a1".
void marks(const ClipPtr& clip, const std::vector<int>& flags, const std::string& setLabel);
// A nested close-up's ClickMc: the close-up becomes the nested zoom and shows its puzzle "a2".
void openNested(display::Event& e);
void closeNested();
// An item that fits two targets comes back once: while either drop flag is clear and the guard
// is clear, the guard is set and the item goes to the front of the strip again.
void giveBack(int item, int dropFlagA, int dropFlagB, int guard);
// Leaves the zoom by itself while the follow-up in the view has not begun.
void zoomOutUnless(int flag);

}  // namespace puzzles::steps
