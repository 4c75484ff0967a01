#pragma once
// A drop whose animation has not recorded it yet. A whole item dropped on its target leaves the
// strip at once, while a level may record the drop (set its flag) only where the drop's animation
// ends. A save made in between would keep the item out of the strip with the target still
// waiting, and the level could never be finished. So from the match until the level's record sets
// a flag or input is released, whichever comes first, a save writes the record as it stood just
// before the drop: the item in the strip at its place, the target waiting. Resumed, the player
// drops it again. A drop whose flag is set on the frame right after the match is saved as done.
#include "Globe/GlobeRef.h"

namespace pendingdrop {

// A whole item matched its target: keeps the record as it is now, before the target plays on.
void begin(const GlobeRef& r);
// Forgets the kept record (a new game, a reset).
void clear();
// Whether a save now should write the kept record instead of the live one.
bool pending(const GlobeRef& r);
// Runs save() with the kept record in place while a drop is pending, else as it stands.
void saveWith(const GlobeRef& r, void (*save)());

}  // namespace pendingdrop
