/*
 * Drives the display tree from one game clock: it fires timers, runs frames and turns pointer and
 * key input into events. The window or a test calls advance(), which walks to the target time in
 * due order, handing each step to fireDueTimers() or runFrame(). A frame moves the playing clips
 * first, then the tweens, then broadcasts EnterFrame, so listeners see positions already updated.
 * Callbacks may change the tree, the timers and the listeners while these loops run, so the loops
 * work on copies, recheck entries or hold shared pointers. Pointer input searches the tree for the
 * topmost artwork and sends the event to the object that takes the touch.
 */
#include "display/Runtime.h"

#include <algorithm>
#include <iostream>

namespace display {

namespace {
// Kept outside the Runtime object so that alive() can be asked after its destructor has run. It is
// also false until the first get().
bool gAlive = false;
}

Runtime& Runtime::get() {
    static Runtime rt;
    return rt;
}

bool Runtime::alive() { return gAlive; }

Runtime::Runtime() : stage_(std::make_shared<Stage>()) { gAlive = true; }

Runtime::~Runtime() {
    // Tear the tree down while the rest of the runtime still exists.
    stage_.reset();
    // The driver is not owned, so the pointer is dropped without deleting it.
    tweens_ = nullptr;
    gAlive = false;
}

void Runtime::reset() {
    // Whatever is still held from the old tree is no longer on any stage.
    std::shared_ptr<Stage> old = stage_;
    // The new stage is in place before the old tree is emptied, so code run by the removals
    // already finds the new one. The tween driver stays registered; its tweens are cleared.
    stage_ = std::make_shared<Stage>();
    if (old)
        while (old->numChildren() > 0) old->removeChildAt(old->numChildren() - 1);
    if (tweens_) tweens_->clear();
    timers_.clear();
    tickListeners_.clear();
    tickScratch_.clear();
    frameClips_.clear();
    pressTarget_.reset();
    now_ = 0;
    nextFrameAt_ = 1000.0 / kFrameRate;
    frameIndex_ = 0;
    tick_ = 0;
    framesEnabled_ = true;
    nextId_ = 1;
    seq_ = 0;
    advancing_ = false;
    inFrame_ = false;
}

// ---------------------------------------------------------------- time

void Runtime::advance(double ms) {
    if (advancing_) return;  // a callback cannot advance the clock it is called from
    advancing_ = true;
    double target = now_ + std::max(0.0, ms);
    for (;;) {
        // Worked out from the frame index rather than by adding a period each time, so rounding
        // errors do not build up: frame 3 is due at 3 * 1000 / 30 = 100 ms.
        nextFrameAt_ = static_cast<double>(frameIndex_ + 1) * 1000.0 / kFrameRate;
        Timer* next = nullptr;
        for (const auto& t : timers_)
            if (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)) next = t.get();
        // On a tie the timer goes before the frame. With a 50 ms interval, advance(100) from 0
        // gives: frame at 33.3, timer at 50, frame at 66.7, timer at 100, frame at 100.
        bool timerFirst = next && next->due <= nextFrameAt_;
        double when = timerFirst ? next->due : nextFrameAt_;
        if (when > target) break;
        now_ = std::max(now_, when);
        if (timerFirst) {
            fireDueTimers(when);
        } else {
            // Counted before the frame runs, so the next round looks at the following frame time.
            ++frameIndex_;
            runFrame();
        }
    }
    now_ = target;
    advancing_ = false;
}

void Runtime::fireDueTimers(double upTo) {
    // Fires the single earliest timer due by upTo; advance() calls it again for the next one, so
    // timers started or cancelled by this one are seen at once.
    std::shared_ptr<Timer> next;
    // The same order as in advance(): earliest due first, then lowest seq. The shared pointer
    // keeps the timer and its function alive if the callback clears it.
    for (const auto& t : timers_)
        if (t->due <= upTo && (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)))
            next = t;
    if (!next) return;
    if (next->interval > 0) {
        // Moved on from the old due time, not from the clock, so an interval does not drift. It
        // happens before the callback, which can then still clear the timer.
        next->due += next->interval;
    } else {
        timers_.erase(std::find(timers_.begin(), timers_.end(), next));
    }
    next->fn();
}

TimerId Runtime::setTimeout(double ms, std::function<void()> fn) {
    auto t = std::make_shared<Timer>();
    t->id = nextId_++;
    // During a callback now_ is the time being processed, not the end of the advance. A 20 ms
    // delay started at 40 inside advance(100) is due at 60 and still fires in that call.
    t->due = now_ + std::max(0.0, ms);
    t->interval = 0;
    t->seq = seq_++;
    t->fn = std::move(fn);
    timers_.push_back(t);
    return t->id;
}

TimerId Runtime::setInterval(double ms, std::function<void()> fn) {
    auto t = std::make_shared<Timer>();
    t->id = nextId_++;
    t->interval = std::max(1.0, ms);  // a zero interval would never let the clock move on
    t->due = now_ + t->interval;
    t->seq = seq_++;
    t->fn = std::move(fn);
    timers_.push_back(t);
    return t->id;
}

void Runtime::clearTimer(TimerId id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if ((*it)->id == id) {
            (*it)->cancelled = true;
            timers_.erase(it);
            return;
        }
}

bool Runtime::timerActive(TimerId id) const {
    for (const auto& t : timers_)
        if (t->id == id) return true;
    return false;
}

size_t Runtime::pendingTimers() const { return timers_.size(); }

// ---------------------------------------------------------------- frames

namespace {
// Collects playing clips parent first. A stopped clip is left out, but its children are still
// searched, since they play on their own.
void collectPlaying(DisplayObject* o, std::vector<ObjPtr>& out, const ObjPtr& self) {
    Container* c = o->asContainer();
    if (!c) return;
    if (Clip* clip = o->asClip(); clip && clip->isPlaying() && self) out.push_back(self);
    for (const ObjPtr& k : c->children())
        if (k->asContainer()) collectPlaying(k.get(), out, k);
}
}  // namespace

void Runtime::runFrame() {
    if (inFrame_) return;
    inFrame_ = true;
    // The tick counts even while frames are disabled. That switch holds back the clips; tweens and
    // EnterFrame still run.
    ++tick_;
    if (framesEnabled_) {
        // Parents come before their children, so a child that its parent's move removes is
        // skipped, and one it creates is not in the list.
        frameClips_.clear();
        collectPlaying(stage_.get(), frameClips_, stage_);
        Stage* st = stage_.get();
        for (const ObjPtr& o : frameClips_) {
            Clip* c = static_cast<Clip*>(o.get());
            // A clip that has already moved in this tick, or was created in it, waits for the next
            // one, so it does not skip a frame.
            if (c->lastMoveTick == tick_ || c->createdTick == tick_) continue;
            // Checked again here because a clip handled earlier in the loop may have stopped this
            // one or taken it off the stage.
            if (!c->isPlaying() || c->stage() != st) continue;
            c->tickAdvance();
        }
        frameClips_.clear();
    }
    if (tweens_) tweens_->step(now_);
    // EnterFrame is a broadcast to every listener, on the stage or not.
    if (!tickListeners_.empty()) {
        // Handlers may add or remove listeners, so the loop runs over a copy. A listener added
        // during the dispatch is first called in the next frame.
        tickScratch_ = tickListeners_;
        for (const TickEntry& t : tickScratch_) {
            // Skip what an earlier listener removed (or destroyed) during this dispatch.
            bool live = std::any_of(tickListeners_.begin(), tickListeners_.end(),
                                    [&](const TickEntry& l) { return l.obj == t.obj && l.h == t.h; });
            if (!live) continue;
            // Holds the object through its own handler, which may drop the last other reference to
            // it.
            ObjPtr keep = t.obj->weak_from_this().lock();
            Event e{EventType::EnterFrame};
            e.target = t.obj;
            e.currentTarget = t.obj;
            t.h(e);
        }
        tickScratch_.clear();
    }
    inFrame_ = false;
}

void Runtime::trackTickListener(DisplayObject* obj, Handler h, bool on) {
    if (!obj) return;
    if (!h) {
        if (!on)
            tickListeners_.erase(std::remove_if(tickListeners_.begin(), tickListeners_.end(),
                                                [&](const TickEntry& l) { return l.obj == obj; }),
                                 tickListeners_.end());
        return;
    }
    auto it = std::find_if(tickListeners_.begin(), tickListeners_.end(),
                           [&](const TickEntry& l) { return l.obj == obj && l.h == h; });
    if (on) {
        // A pair of object and handler is entered once, so adding it twice does not call it twice
        // per frame.
        if (it == tickListeners_.end()) tickListeners_.push_back({obj, h});
    } else if (it != tickListeners_.end()) {
        tickListeners_.erase(it);
    }
}

// Goes through the object's own listener registration instead of writing to tickListeners_
// directly.
void Runtime::addTickListener(DisplayObject* obj, Handler h) {
    if (obj) obj->addEventListener(EventType::EnterFrame, h);
}

void Runtime::removeTickListener(DisplayObject* obj, Handler h) {
    if (obj) obj->removeEventListener(EventType::EnterFrame, h);
}

// ---------------------------------------------------------------- input

namespace {

// Finds the topmost visible artwork under the stage point, and returns in `out` the object that
// takes the touch: the innermost interactive, mouse-enabled object on the way down, not looking
// below an object whose children are shut off (mouseChildren false).
bool findTarget(DisplayObject* o, const Matrix& m, double sx, double sy, DisplayObject* cand, bool shut,
                DisplayObject*& out) {
    if (!o->visible) return false;
    // The candidate is replaced on the way down, so the innermost one wins. Under a shut parent it
    // stays as it was: a shape inside a button with mouseChildren false still counts as hit, but
    // the button gets the touch.
    if (!shut && o->interactive() && o->mouseEnabled) cand = o;
    Container* c = o->asContainer();
    if (!c && !o->mask) {
        Point l = m.inverted().apply({sx, sy});
        if (!o->hitLocal(l.x, l.y)) return false;
        out = cand;
        return true;
    }
    Point l = m.inverted().apply({sx, sy});
    // A point outside the mask rules out the whole subtree, whatever its children would cover.
    if (o->mask && !o->mask->contains(l.x, l.y)) return false;
    if (o->hitLocal(l.x, l.y)) {
        out = cand;
        return true;
    }
    if (!c) return false;
    bool kidsShut = shut || !c->mouseChildren;
    const auto& kids = c->children();
    // Children are stored bottom first, so the search runs backwards and stops at the first hit.
    // Each child's matrix is joined to m, which maps local to stage coordinates.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (findTarget(it->get(), m * (*it)->localMatrix(), sx, sy, cand, kidsShut, out)) return true;
    return false;
}

}  // namespace

DisplayObject* Runtime::touchTarget(double sx, double sy) {
    Stage* st = stage_.get();
    DisplayObject* out = st;
    if (!findTarget(st, st->localMatrix(), sx, sy, st, false, out)) return st;
    return out ? out : st;
}

void Runtime::pointerDown(double sx, double sy) {
    stage_->mouseX = sx;
    stage_->mouseY = sy;
    DisplayObject* t = touchTarget(sx, sy);
    // Keeps the target alive while its handlers run. pressTarget_ itself is weak, so a press does
    // not prolong the object's life.
    ObjPtr keep = t->weak_from_this().lock();
    pressTarget_ = keep;
    Event e{EventType::MouseDown};
    e.target = t;
    e.stageX = sx;
    e.stageY = sy;
    t->dispatchBubbling(e);
}

// Records the position without dispatching an event.
void Runtime::pointerMove(double sx, double sy) {
    stage_->mouseX = sx;
    stage_->mouseY = sy;
}

void Runtime::pointerUp(double sx, double sy) {
    stage_->mouseX = sx;
    stage_->mouseY = sy;
    DisplayObject* t = touchTarget(sx, sy);
    ObjPtr keep = t->weak_from_this().lock();
    ObjPtr pressed = pressTarget_.lock();
    // Cleared before the handlers run, so a press belongs to one release.
    pressTarget_.reset();
    Event up{EventType::MouseUp};
    up.target = t;
    up.stageX = sx;
    up.stageY = sy;
    t->dispatchBubbling(up);
    // A click needs press and release on the same object, and that object must still be on the
    // stage after its MouseUp handlers have run.
    if (pressed && pressed.get() == t && t->onStage()) {
        Event click{EventType::Click};
        click.target = t;
        click.stageX = sx;
        click.stageY = sy;
        t->dispatchBubbling(click);
    }
}

bool Runtime::keyDown(int keyCode) {
    // The local reference keeps this stage alive through the dispatch even if a handler calls
    // reset().
    std::shared_ptr<Stage> st = stage_;
    Event e{EventType::KeyDown};
    e.target = st.get();
    e.keyCode = keyCode;
    st->dispatchHere(e);
    return e.defaultPrevented;
}

void Runtime::activate() {
    std::shared_ptr<Stage> st = stage_;
    Event e{EventType::Activate};
    e.target = st.get();
    st->dispatchHere(e);
}

void Runtime::deactivate() {
    std::shared_ptr<Stage> st = stage_;
    Event e{EventType::Deactivate};
    e.target = st.get();
    st->dispatchHere(e);
}

// ---------------------------------------------------------------- strict mode

void Runtime::reportStrict(const std::string& message) {
    if (!strict_) return;
    if (strictHandler_) strictHandler_(message);
    else std::cerr << "strict: " << message << '\n';
}

}  // namespace display
