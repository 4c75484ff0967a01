#pragma once
// Steps that the shell's start-up, ads, lifecycle and connectivity code share.
#include <string>

#include "display/DisplayObject.h"

namespace shell {

// A new run of the app: the ad retries and the exit dialog's note of the input freeze start
// afresh (their timers died with the runtime's reset).
void resetRun();
void resetAdRetries();
void resetExitDialog();

// The main timeline's current label ("" before it exists).
std::string mainLabel();
// The main timeline's frame (0 before it exists).
int mainFrame();
// Whether touches reach the game (no input freeze in force).
bool inputFree();

// When a scene exists on the game screen: saves the chosen level, or, while the finish page
// shows, resets it (the exit dialog's opening, a deactivation and the no-connection pop-up's
// button). The main store always ends holding the whole resume table.
void saveOrReset();

// Arm a control: show it as a button and attach its click handler. Disarm: the reverse.
void arm(const display::ObjPtr& control, display::Handler h, bool inFocusOrder = true);
void disarm(const display::ObjPtr& control, display::Handler h);

// A placed instance of the game screen: the field the set-up kept, else looked up by name.
display::ClipPtr screenClip(const display::ClipPtr& field, const char* name);
// Stop a clip on a label; nothing when there is no clip.
void stopOn(const display::ClipPtr& clip, const std::string& label);

}  // namespace shell
