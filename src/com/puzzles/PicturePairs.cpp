// Picture pairs: choosing, matching and moving the window on (see PicturePairs.h).
#include "com/puzzles/PicturePairs.h"

#include <string>

namespace puzzles {

namespace {

display::ClipPtr picture(display::Clip& closeup, char side, int pair) {
    return closeup.clip(std::string(1, side) + std::to_string(pair));
}

display::ClipPtr handle(display::Clip& c) { return std::static_pointer_cast<display::Clip>(c.shared_from_this()); }

}  // namespace

// The first window applies whatever its `found` says; with no windows at all, every pair from 1 to
// `pairs` is open from the start.
void PicturePairs::reset(const Config& c, const Fields& f) {
    if (!f.valid()) return;
    *f.count = 0;
    *f.clip = nullptr;
    *f.firstclip = nullptr;
    *f.secondclip = nullptr;
    *f.min = c.windows.empty() ? 1 : c.windows.front().lo;
    *f.max = c.windows.empty() ? c.pairs : c.windows.front().hi;
}

void PicturePairs::arm(const Config& c, const Fields& f, display::Clip& closeup) {
    if (!f.valid()) return;
    // A window may reach past the last pair, so the loop is bounded by the number of pairs as
    // well.
    for (int i = *f.min; i <= *f.max && i <= c.pairs; ++i) {
        for (char side : {'c', 's'}) {
            display::ClipPtr p = picture(closeup, side, i);
            if (!p) continue;
            // Both pictures of a pair carry the same number. That number alone decides a match in
            // press; the side letter plays no part.
            p->setProp("num", i);
            p->buttonMode = true;
            p->addEventListener(display::EventType::Click, c.onPress);
        }
    }
}

void PicturePairs::clearChoice(const Config& c, const Fields& f, display::Clip& closeup) {
    *f.firstclip = nullptr;
    *f.secondclip = nullptr;
    // Goes through every pair and not just the two chosen, because press can drop a choice without
    // touching its glow.
    for (int i = 1; i <= c.pairs; ++i)
        for (char side : {'c', 's'})
            if (display::ClipPtr p = picture(closeup, side, i)) p->filters.clear();
}

void PicturePairs::disarmAll(const Config& c, display::Clip& closeup) {
    for (int i = 1; i <= c.pairs; ++i) {
        for (char side : {'c', 's'}) {
            display::ClipPtr p = picture(closeup, side, i);
            if (!p) continue;
            p->buttonMode = false;
            p->removeEventListener(display::EventType::Click, c.onPress);
        }
    }
}

PicturePairs::Result PicturePairs::press(const Config& c, const Fields& f, display::Clip& closeup,
                                         display::Clip& tapped) {
    if (!f.valid()) return Result::Ignored;
    // A picture of another scene (a choice kept from an earlier game) never counts.
    if (*f.firstclip && (*f.firstclip)->parent() != &closeup) *f.firstclip = nullptr;
    if (*f.secondclip && (*f.secondclip)->parent() != &closeup) *f.secondclip = nullptr;
    display::ClipPtr p = handle(tapped);
    *f.clip = p;

    // Tested before anything else is chosen: the tap is used up here, even when it falls on a
    // third picture, and the player has to tap again to choose.
    if (*f.firstclip && *f.secondclip) {  // two that did not match: this tap only clears them
        clearChoice(c, f, closeup);
        return Result::Cleared;
    }
    if (!*f.firstclip) {
        *f.firstclip = p;
        p->filters = {c.glow};
        return Result::Chosen;
    }
    // A second tap on the same picture would otherwise compare its number with itself and count as
    // a found pair.
    if (*f.firstclip == p) {  // the chosen picture again: nothing chosen
        clearChoice(c, f, closeup);
        return Result::Cleared;
    }
    *f.secondclip = p;
    p->filters = {c.glow};
    // Both choices stay set on a mismatch; that is how the next press knows it has to clear them.
    if ((*f.firstclip)->prop("num") != p->prop("num")) return Result::Mismatch;

    // Has to run before clearChoice, which empties the two fields this loop reads through.
    for (display::ClipPtr* found : {f.firstclip, f.secondclip}) {
        (*found)->visible = false;
        (*found)->buttonMode = false;
        (*found)->removeEventListener(display::EventType::Click, c.onPress);
    }
    *f.count += 1;
    clearChoice(c, f, closeup);
    // There is no break, so the last row reached wins. With rows starting at 0, 4 and 8 found, a
    // count of 5 passes the first two and leaves the range of the second.
    for (const Window& w : c.windows) {
        if (*f.count >= w.found) {
            *f.min = w.lo;
            *f.max = w.hi;
        }
    }
    // The window may just have moved on, so the pairs it now covers need their number and handler.
    arm(c, f, closeup);
    // Comes after arm, which would otherwise hook pictures up again once disarmAll had released
    // them.
    if (*f.count >= c.pairs) {
        disarmAll(c, closeup);
        return Result::Solved;
    }
    return Result::Matched;
}

}  // namespace puzzles
