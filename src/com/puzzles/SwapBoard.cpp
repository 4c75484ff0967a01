// The swap board: choosing, sliding, refusing and solving.
#include "com/puzzles/SwapBoard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SuccessStep.h"
#include "display/Runtime.h"  // the refusal's short delay

namespace puzzles {

using steps::flag;
using steps::freeze;
using steps::release;
using steps::setFlag;
using steps::unhook;

namespace {

display::ClipPtr piece(const SwapBoard& b, int i) {
    display::ClipPtr c = b.closeup ? *b.closeup : nullptr;
    return c ? c->clip("m" + std::to_string(i)) : nullptr;
}

// A piece chosen on a face that has since gone (no Down arrow: home dialog, new game) is no choice.
bool shown(const display::ClipPtr& p) { return p && !p->detached() && p->onStage(); }

// Resets the fields only. The glow sits on the pieces themselves, so callers take the filters off
// separately.
void clearChoice(const SwapBoard& b) {
    *b.first = nullptr;
    *b.second = nullptr;
    *b.moved = 0;
    *b.chosen = 0;
}

// The tap and slide code dereferences these four without further tests, so each entry point that
// uses them asks here first.
bool wellFormed(const SwapBoard& b) { return b.first && b.second && b.moved && b.chosen; }

}  // namespace

void armSwap(const SwapBoard& b) {
    if (!wellFormed(b)) return;
    clearChoice(b);
    for (int i = 1; i <= b.pieces; ++i) {
        display::ClipPtr p = piece(b, i);
        if (!p) continue;
        if (b.startFrames && static_cast<size_t>(i) < b.startFrames->size()) p->gotoAndStop((*b.startFrames)[i]);
        p->setProp("num", i);
        // The home place is kept in whole units, 120.4 as 120. swapMoved puts the piece back
        // exactly there after a slide, so repeated swaps do not add up to a drift.
        p->setProp("dx", static_cast<int>(std::lround(p->x)));
        p->setProp("dy", static_cast<int>(std::lround(p->y)));
        p->filters.clear();
        p->buttonMode = true;
        p->addEventListener(display::EventType::Click, b.handler);
    }
}

void swapTap(const SwapBoard& b, display::Event& e) {
    display::Clip* raw = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!raw || !wellFormed(b)) return;
    display::ClipPtr p = std::static_pointer_cast<display::Clip>(raw->shared_from_this());
    display::ClipPtr& first = *b.first;
    display::ClipPtr& second = *b.second;
    // The second piece and both counters go with the stale first one; left as they were, they
    // could make the test below turn every tap away.
    if (first && !shown(first)) {
        first = nullptr;
        second = nullptr;
        *b.chosen = 0;
        *b.moved = 0;
    }
    // A running swap keeps its two pieces; a refused second tap clears the choice shortly after.
    if (second || *b.chosen >= 2) return;
    if (!first) {
        first = p;
        if (b.glow) p->filters = {*b.glow};
        *b.chosen = 1;
        return;
    }
    *b.chosen = 2;
    const int a = first->prop("num");
    static const std::vector<int> kNone;
    // A piece without a row in the table gets the empty list, so whatever is tapped next is
    // refused. The chosen piece tapped again is refused too, unless its own row lists it.
    const std::vector<int>& next =
        b.neighbours && a > 0 && static_cast<size_t>(a) < b.neighbours->size() ? (*b.neighbours)[a] : kNone;
    if (std::find(next.begin(), next.end(), p->prop("num")) != next.end()) {
        second = p;
        if (b.glow) p->filters = {*b.glow};
        // Each picture is noted before the slide, so that swapMoved can exchange the two without
        // one overwriting the other.
        first->setProp("fm", first->currentFrame());
        second->setProp("fm", second->currentFrame());
        freeze();
        // All four coordinates are copied before either tween starts, so each piece heads for the
        // place where the other one stood.
        const double ax = first->x, ay = first->y, bx = second->x, by = second->y;
        display::tween::to(first, b.slideSeconds, {.x = bx, .y = by}, display::kDefaultEase, b.onMoved);
        display::tween::to(second, b.slideSeconds, {.x = ax, .y = ay}, display::kDefaultEase, b.onMoved);
        return;
    }
    // A refused tap still checks the board. Pictures that were already right while the gate flag
    // was clear can be solved this way once it is set, without another swap.
    swapCheck(b);
    std::weak_ptr<display::Clip> chosen = first;
    const SwapBoard* board = &b;  // the levels' boards are static
    // Until this runs, `chosen` stays at 2 and further taps are dropped. The choice is cleared
    // only if the same piece is still first and no second has been set, since the board may have
    // been armed again meanwhile.
    display::Runtime::get().setTimeout(b.refuseMs, [chosen, board] {
        display::ClipPtr lit = chosen.lock();
        if (lit) lit->filters.clear();
        if (*board->first == lit && !*board->second) {
            *board->first = nullptr;
            *board->chosen = 0;
        }
    });
}

void swapMoved(const SwapBoard& b) {
    // Both tweens report here. The first end only raises the counter; the second does the work.
    if (!wellFormed(b) || ++*b.moved < 2) return;
    display::ClipPtr a = *b.first;
    display::ClipPtr c = *b.second;
    // The pieces go home and trade frames instead of places, so the numbers in the neighbour and
    // answer tables keep meaning positions. If piece 2 shows frame 5 and piece 3 frame 1, they end
    // on frames 1 and 5.
    if (a && c) {
        const int fa = a->prop("fm"), fc = c->prop("fm");
        for (const display::ClipPtr& p : {a, c}) {
            p->x = p->prop("dx");
            p->y = p->prop("dy");
            p->filters.clear();
        }
        a->gotoAndStop(fc);
        c->gotoAndStop(fa);
    }
    // Input is released before the check, because a solved board freezes it again through succeed;
    // the other way round, that freeze would be undone.
    release();
    clearChoice(b);
    // The local copies still hold the two pieces although clearChoice has emptied the fields.
    if (a && c) swapCheck(b);
}

bool swapCheck(const SwapBoard& b) {
    display::ClipPtr c = b.closeup ? *b.closeup : nullptr;
    // Nothing is solved while the face is off the stage or on another frame, nor a second time
    // once the solved flag is set.
    if (!shown(c) || c->currentFrame() != c->frameOfLabel(b.faceLabel) || (b.solvedFlag && flag(b.solvedFlag) == 1))
        return false;
    for (int i = 1; i <= b.pieces; ++i) {
        display::ClipPtr p = piece(b, i);
        if (!p || !b.answer || static_cast<size_t>(i) >= b.answer->size() || p->currentFrame() != (*b.answer)[i])
            return false;
    }
    if (b.gateFlag && flag(b.gateFlag) != 1) return false;
    // Set before succeed, which with a delay of 0 starts the playback within this very call.
    setFlag(b.solvedFlag);
    for (int i = 1; i <= b.pieces; ++i) unhook(piece(b, i).get(), b.handler);
    succeed({.closeup = c, .label = b.successLabel, .delayMs = 0, .removeItem = b.removeItem});
    return true;
}

}  // namespace puzzles
