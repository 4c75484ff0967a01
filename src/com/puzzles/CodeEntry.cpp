// Code entry: tap dials and keypads (see CodeEntry.h).
#include "com/puzzles/CodeEntry.h"

#include <memory>

#include "com/room/MainClass.h"   // input freeze, the strip
#include "display/Runtime.h" // the hold and the pause before the reveal

namespace puzzles {

namespace {

// A missing flag list, a number below 1 or one past the end all count as unset, and only the exact
// value 1 counts as set. A clue flag of 0 therefore blocks a code for good, whereas in a FrameGrid
// 0 means no clue is needed.
bool flagSet(const CodeEntry& c, int n) {
    return c.flags && n > 0 && static_cast<size_t>(n) < c.flags->size() && (*c.flags)[n] == 1;
}

std::string controlName(int i) { return "d" + std::to_string(i); }

// A hold runs out: the level's callback, else endHold.
void holdRunsOut(const CodeEntry& c) {
    // The callback replaces endHold rather than adding to it, so a level that sets afterHold must
    // give input back and clear the glow itself, or call endHold.
    if (c.afterHold) c.afterHold();
    else endHold(c);
}

}  // namespace

void endHold(const CodeEntry& c) {
    MainClass::EnabledFunc();
    if (c.last && *c.last) (*c.last)->filters.clear();
}

void arm(const CodeEntry& c) {
    display::ClipPtr box = c.closeup ? *c.closeup : nullptr;
    if (!box) return;
    for (int i = 1; i <= c.controls; ++i) {
        display::ObjPtr ctl = box->child(controlName(i));
        if (!ctl) continue;
        ctl->buttonMode = true;
        ctl->addEventListener(display::EventType::Click, c.onTap);
    }
}

void tap(const CodeEntry& c, display::Event& e) {
    display::ClipPtr box = c.closeup ? *c.closeup : nullptr;
    display::DisplayObject* t = e.currentTarget;
    display::Clip* key = t ? t->asClip() : nullptr;
    if (!box || !key || !c.entry || !c.answer) return;
    *c.entry += key->name;
    // A control on its last frame stays put though its name was still recorded: on frame 4 of 4,
    // next is 5 and no move follows.
    const int next = key->currentFrame() + 1;
    if (next <= key->totalFrames()) key->gotoAndStop(next);

    const bool hold = c.holdEachTap;
    if (hold) {
        // Stored before any timer starts, because endHold finds the glowing control only through
        // this handle.
        if (c.last) *c.last = std::static_pointer_cast<display::Clip>(key->shared_from_this());
        if (c.glow) key->filters = {*c.glow};
        MainClass::DisabledFunc();
    }

    // Compares the entry with an equally long start of the answer. For the answer "d1d3", "d1"
    // passes and "d1d2" is cleared; an entry longer than the answer differs too. The wrong key is
    // not kept as the start of a new entry.
    if (c.wrong == CodeEntry::Wrong::ClearAtOnce && c.answer->compare(0, c.entry->size(), *c.entry) != 0) {
        c.entry->clear();
        for (int i = 1; i <= c.controls; ++i)
            if (display::ClipPtr k = box->clip(controlName(i))) k->gotoAndStop(1);
    }

    const bool solved = *c.entry == *c.answer && flagSet(c, c.clueFlag);
    // A solve with a delayed reveal skips this timer, since the one at the end releases the hold
    // as well.
    if (!solved || c.revealAtOnce) {
        if (hold) {
            // The timer keeps only a pointer, so the configuration must outlive the hold; a
            // function-local static does.
            const CodeEntry* cfg = &c;
            display::Runtime::get().setTimeout(c.holdMs, [cfg] { holdRunsOut(*cfg); });
        }
        if (!solved) return;
    }
    MainClass::DisabledFunc();
    if (c.flags && static_cast<size_t>(c.solvedFlag) < c.flags->size()) (*c.flags)[c.solvedFlag] = 1;
    if (c.removeItem) MainClass::PannalSpliceFun(c.removeItem);
    for (int i = 1; i <= c.controls; ++i) {
        if (display::ObjPtr k = box->child(controlName(i))) {
            k->buttonMode = false;
            k->removeEventListener(display::EventType::Click, c.onTap);
        }
    }
    if (c.revealAtOnce) {
        box->gotoAndPlay(c.revealLabel);
        return;
    }
    const CodeEntry* cfg = &c;
    std::weak_ptr<display::Clip> held = box;
    const std::string label = c.revealLabel;
    display::Runtime::get().setTimeout(c.holdMs, [cfg, hold, held, label] {
        if (hold) holdRunsOut(*cfg);
        if (display::ClipPtr closeup = held.lock()) closeup->gotoAndPlay(label);
    });
}

}  // namespace puzzles
