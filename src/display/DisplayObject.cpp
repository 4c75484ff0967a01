/*
 * Keeps a tree of display objects that can be placed, measured, hit-tested, sent events and, for
 * clips, played frame by frame. Containers own their children through shared pointers, while
 * parent_ is a raw pointer back up, so every insertion and removal has to keep the two in step;
 * insertRaw and takeRaw do that, and the stage events go out only after the list has changed. A
 * clip builds its children from a symbol definition: moveTo and tickAdvance lead to enterFrame,
 * which syncs the children to the new frame, applies the content's stop and then runs the frame's
 * script. Handlers and scripts may change the tree while it is being walked, so the code around
 * them holds strong references, works on copies and checks its state again afterwards.
 */
#include "display/DisplayObject.h"

#include <algorithm>

#include "display/Runtime.h"

namespace display {

namespace {

// currentLabels returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<FrameLabel>& noLabels() {
    static const std::vector<FrameLabel> none;
    return none;
}

// Strong reference when the object is owned by a shared_ptr (keeps it alive while its own
// code runs), empty otherwise.
ObjPtr keepAlive(DisplayObject* o) { return o ? o->weak_from_this().lock() : nullptr; }

}  // namespace

// ---------------------------------------------------------------- DisplayObject

DisplayObject::~DisplayObject() {
    if (Runtime::alive() && hasEventListener(EventType::EnterFrame))
        Runtime::get().trackTickListener(this, nullptr, false);
}

// The root of the parent chain decides: an object whose topmost ancestor is not a stage gets
// whatever asStage gives for that ancestor. The const_cast is there because asStage is called on a
// non-const object.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o)->asStage();
}

// Names from the top down, joined by dots: an object "ok" in an unnamed container in "menu" on the
// stage gives "menu.(unnamed).ok". Called on the stage itself the chain stays empty, which gives
// "stage".
std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->parent_ && const_cast<DisplayObject*>(o)->asStage()) break;  // the stage is implied
        chain.push_back(o);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += (*it)->name.empty() ? std::string("(unnamed)") : (*it)->name;
    }
    return out.empty() ? std::string("stage") : out;
}

Matrix DisplayObject::localMatrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }

// Each ancestor is multiplied on the left, so a point goes through the object's own transform
// first and the root's last. Swapping the factors would apply a parent's scale and rotation in the
// wrong space.
Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Rect DisplayObject::localBounds() const { return {}; }

// The mask is in the object's own coordinates, so it goes through the same matrix as the content
// before the two are intersected.
Rect DisplayObject::boundsIn(const Matrix& m) const {
    Rect r = m.applyRect(localBounds());
    if (mask) r = r.intersected(m.applyRect(*mask));
    return r;
}

Rect DisplayObject::stageBounds() const {
    if (!onStage()) return {};
    return boundsIn(globalMatrix());
}

// Compares the bounding rectangles on the stage, not the drawn outlines, so two round shapes can
// hit at their empty corners. An object off the stage hits nothing.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    if (!onStage() || !other.onStage()) return false;
    return stageBounds().intersects(other.stageBounds());
}

// m maps this object's space to the stage, while sx and sy stay stage coordinates all the way
// down; each level inverts its own matrix. An invisible object or a point outside the mask rules
// out the whole subtree, so both checks come before the children. mouseEnabled plays no part here.
bool DisplayObject::hitIn(const Matrix& m, double sx, double sy) const {
    if (!visible) return false;
    const Container* c = asContainer();
    Point l = m.inverted().apply({sx, sy});
    if (mask && !mask->contains(l.x, l.y)) return false;
    if (hitLocal(l.x, l.y)) return true;
    if (c) {
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->hitIn(m * (*it)->localMatrix(), sx, sy)) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double sx, double sy) const {
    if (!onStage()) return false;
    return hitIn(globalMatrix(), sx, sy);
}

// A missing key reads as 0; hasProp tells it apart from a stored 0.
int DisplayObject::prop(const std::string& key) const {
    auto it = props_.find(key);
    return it == props_.end() ? 0 : it->second;
}
void DisplayObject::setProp(const std::string& key, int value) { props_[key] = value; }
bool DisplayObject::hasProp(const std::string& key) const { return props_.count(key) > 0; }

// A pair of type and handler is kept once, so adding it again does not make the handler run twice.
// Null handlers are ignored. EnterFrame listeners are also reported to the runtime, so both lists
// have to be changed through this method and removeEventListener.
void DisplayObject::addEventListener(EventType type, Handler h) {
    if (!h) return;
    if (!hasEventListener(type, h)) listeners_.emplace_back(type, h);
    if (type == EventType::EnterFrame) Runtime::get().trackTickListener(this, h, true);
}

void DisplayObject::removeEventListener(EventType type, Handler h) {
    auto it = std::find(listeners_.begin(), listeners_.end(), std::make_pair(type, h));
    if (it != listeners_.end()) listeners_.erase(it);
    if (type == EventType::EnterFrame && Runtime::alive()) Runtime::get().trackTickListener(this, h, false);
}

bool DisplayObject::hasEventListener(EventType type, Handler h) const {
    return std::find(listeners_.begin(), listeners_.end(), std::make_pair(type, h)) != listeners_.end();
}

bool DisplayObject::hasEventListener(EventType type) const {
    for (const auto& l : listeners_)
        if (l.first == type) return true;
    return false;
}

// Runs this object's own handlers for the event in the order they were added. Ones added during
// the run wait for the next event. propagationStopped is not looked at here, so the remaining
// handlers of the same object still run after one of them sets it.
void DisplayObject::dispatchHere(Event& e) {
    if (!hasEventListener(e.type)) return;
    // A handler may drop the last outside reference to this object; without this one, the listener
    // check before the next handler would read freed memory.
    ObjPtr self = keepAlive(this);
    if (!e.target) e.target = this;
    // Handlers may add or remove listeners: run over a copy and skip the ones removed meanwhile.
    Handler local[8];
    // Up to eight handlers fit in the array on the stack; with ten, the last two go here and run
    // after the first eight, which keeps the order.
    std::vector<Handler> more;
    size_t n = 0;
    for (const auto& l : listeners_) {
        if (l.first != e.type) continue;
        if (n < 8) local[n++] = l.second;
        else more.push_back(l.second);
    }
    auto run = [&](Handler h) {
        if (!hasEventListener(e.type, h)) return;
        e.currentTarget = this;
        h(e);
    };
    for (size_t i = 0; i < n; ++i) run(local[i]);
    for (Handler h : more) run(h);
}

// The route is fixed before the first handler runs: reparenting an object on the way does not
// change who gets the event. The strong references keep the shared ones among them valid until the
// loop ends. A stop takes effect between objects, so ancestors further up are skipped.
void DisplayObject::dispatchBubbling(Event& e) {
    std::vector<DisplayObject*> chain;
    std::vector<ObjPtr> keep;
    for (DisplayObject* o = this; o; o = o->parent_) {
        chain.push_back(o);
        keep.push_back(keepAlive(o));
    }
    if (!e.target) e.target = this;
    for (DisplayObject* o : chain) {
        o->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

// Raises the revision of this object and of each ancestor, so a change deep in the tree shows in
// the root's number too. Code that changes the child list or the shown content must call it.
void DisplayObject::touch() {
    for (DisplayObject* o = this; o; o = o->parent_) ++o->revision_;
}

// ---------------------------------------------------------------- Shape

Rect Shape::localBounds() const { return drawing.bounds(); }
bool Shape::hitTestPoint(double sx, double sy) const { return DisplayObject::hitTestPoint(sx, sy); }
bool Shape::hitLocal(double lx, double ly) const { return drawing.hit(lx, ly); }

// ---------------------------------------------------------------- TextField

TextField::TextField() = default;
TextField::TextField(const TextSpec& style) : spec_(style) {}

// Setting the same text again leaves the revision alone.
void TextField::setText(const std::string& t) {
    if (spec_.text == t) return;
    spec_.text = t;
    touch();
}

// The bounds and the hit area are the box given in the spec, however much of it the text fills.
Rect TextField::localBounds() const { return {0, 0, spec_.w, spec_.h}; }
bool TextField::hitTestPoint(double sx, double sy) const { return DisplayObject::hitTestPoint(sx, sy); }
bool TextField::hitLocal(double lx, double ly) const { return Rect{0, 0, spec_.w, spec_.h}.contains(lx, ly); }

// ---------------------------------------------------------------- Container

Container::~Container() {
    // Handles kept elsewhere outlive this container: they are no longer in any tree.
    for (const ObjPtr& c : children_) {
        if (!c) continue;
        // The raw pointer would otherwise dangle once this container is gone.
        c->parent_ = nullptr;
        markDetached(c.get(), true);
    }
}

ObjPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// With duplicate names the lowest one in the stacking order wins, since the search starts at index
// 0.
ObjPtr Container::getChildByName(const std::string& n) const {
    for (const ObjPtr& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// An object counts as containing itself, which is what lets addChildAt catch cycles of any depth.
// Null gives false.
bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

// Sets the flag on every clip in the subtree, root included. A detached clip reports frame 0 and
// ignores play, stop and goto calls as well as ticks until addChildAt clears the flag again. root
// must not be null.
void Container::markDetached(DisplayObject* root, bool on) {
    if (Clip* c = root->asClip()) c->detached_ = on;
    if (Container* k = root->asContainer())
        for (const ObjPtr& ch : k->children_) markDetached(ch.get(), on);
}

void Container::dispatchStageEvent(DisplayObject* root, EventType type) {
    // Collect first: handlers may change the tree while the event goes round.
    std::vector<ObjPtr> all;
    std::vector<DisplayObject*> raw;
    // A stack used for a walk with parents before children. Children are pushed in reverse so they
    // come off in list order: a root holding A (with child A1) and B is visited as root, A, A1, B.
    std::vector<DisplayObject*> todo{root};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        raw.push_back(o);
        all.push_back(keepAlive(o));
        if (Container* k = o->asContainer())
            for (auto it = k->children_.rbegin(); it != k->children_.rend(); ++it) todo.push_back(it->get());
    }
    // Each object gets an event of its own with itself as the target, and nothing bubbles.
    for (DisplayObject* o : raw) {
        if (!o->hasEventListener(type)) continue;
        Event e{type};
        e.target = o;
        o->dispatchHere(e);
    }
}

// Only links the child in: no stage events, no change of the detached flags, and no removal from a
// former parent, which the caller must have done. An index past the end appends: 9 with three
// children becomes 3.
void Container::insertRaw(const ObjPtr& child, int index) {
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    touch();
}

// The counterpart of insertRaw. The index must be valid, as it is not checked. The local reference
// keeps the child alive after the list lets go of it, and onChildRemoved gives a clip the chance
// to forget its pointer to it.
ObjPtr Container::takeRaw(int index) {
    ObjPtr c = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    onChildRemoved(c.get());
    touch();
    return c;
}

ObjPtr Container::addChild(ObjPtr child) {
    int n = numChildren();
    // For a child already in the list, the top position is counted without it: with three
    // children, moving one to the top means index 2.
    if (child && child->parent_ == this) n -= 1;
    return addChildAt(std::move(child), n);
}

// Returns the child in every case, also when nothing was done, so a caller that needs to know must
// look at its parent. A child already in this container is only restacked and gets no stage
// events.
ObjPtr Container::addChildAt(ObjPtr child, int index) {
    if (!child) return child;
    if (child.get() == this) return child;
    if (Container* k = child->asContainer(); k && k->contains(this)) return child;  // would make a cycle
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (Container* old = child->parent_) {
        bool wasOnStage = old->onStage();
        // The child parameter is held by value, so the old parent giving up its reference cannot
        // destroy it.
        old->takeRaw(old->getChildIndex(child.get()));
        if (wasOnStage) dispatchStageEvent(child.get(), EventType::RemovedFromStage);
        if (child->parent_) return child;  // a handler placed it elsewhere meanwhile
    }
    insertRaw(child, index);
    // Comes before the event so that AddedToStage handlers can already play or move the clips in
    // the subtree.
    markDetached(child.get(), false);
    if (onStage()) dispatchStageEvent(child.get(), EventType::AddedToStage);
    return child;
}

void Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    bool wasOnStage = onStage();
    ObjPtr c = takeRaw(index);
    // The clips are flagged before the event goes out, so a RemovedFromStage handler sees them at
    // frame 0 and cannot restart them.
    markDetached(c.get(), true);
    if (wasOnStage) dispatchStageEvent(c.get(), EventType::RemovedFromStage);
}

// The index is the position after the child has been taken out: in [A, B, C], moving A to 2 gives
// [B, C, A]. An index out of range is clamped, and something that is not a direct child is
// ignored.
void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0 || children_.empty()) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    ObjPtr c = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, c);
    touch();
}

// Unlike getChildByName, a miss is reported with the path of this container before null is
// returned; clip and text do the same and also report a child of the wrong type.
ObjPtr Container::child(const std::string& n) const {
    ObjPtr c = getChildByName(n);
    if (!c) Runtime::get().reportStrict(path() + ": no child '" + n + "'");
    return c;
}

ClipPtr Container::clip(const std::string& n) const {
    ObjPtr c = getChildByName(n);
    if (!c) {
        Runtime::get().reportStrict(path() + ": no child '" + n + "'");
        return nullptr;
    }
    if (!c->asClip()) {
        Runtime::get().reportStrict(path() + ": child '" + n + "' is not a clip");
        return nullptr;
    }
    return std::static_pointer_cast<Clip>(c);
}

TextPtr Container::text(const std::string& n) const {
    ObjPtr c = getChildByName(n);
    if (!c) {
        Runtime::get().reportStrict(path() + ": no child '" + n + "'");
        return nullptr;
    }
    TextPtr t = std::dynamic_pointer_cast<TextField>(c);
    if (!t) Runtime::get().reportStrict(path() + ": child '" + n + "' is not a text field");
    return t;
}

// Unites the children's bounds, each measured through its own matrix rather than by mapping one
// local box, and cuts by the mask last. Invisible children count too. Here localBounds relies on
// boundsIn, the reverse of DisplayObject, so a subclass that overrides one must avoid calling them
// in a circle.
Rect Container::boundsIn(const Matrix& m) const {
    Rect r;
    for (const ObjPtr& c : children_) r = r.united(c->boundsIn(m * c->localMatrix()));
    if (mask) r = r.intersected(m.applyRect(*mask));
    return r;
}

Rect Container::localBounds() const { return boundsIn(Matrix{}); }

bool Container::hitTestPoint(double sx, double sy) const { return DisplayObject::hitTestPoint(sx, sy); }

}  // namespace display

// ---------------------------------------------------------------- Clip

namespace display {

namespace {
// Both ends belong to the span. Frame 0 lies in no span, so syncChildren can use it as "nothing
// placed yet".
bool spanHas(const Placement& p, int frame) { return frame >= 1 && frame >= p.from && frame <= p.to; }
// Never less than 1, also without a definition, which keeps the clamps to 1..n valid.
int framesOf(const SymbolDef* d) { return d ? std::max(1, d->frames) : 1; }
}  // namespace

Clip::Clip() { createdTick = Runtime::get().tickCount(); }

Clip::Clip(SymbolPtr def, const SymbolSource* source) : def_(std::move(def)), source_(source) {
    createdTick = Runtime::get().tickCount();
    if (!def_) return;
    mask = def_->mask;
    int n = framesOf(def_.get());
    playing_ = !def_->stopped && n > 1;
    // One slot per placement, in the same order as the definition's children; null means that the
    // placement has no live child now.
    placed_.assign(def_->children.size(), nullptr);
    for (const Placement& p : def_->children)
        if (p.from > 1 || p.to < n) spansVary_ = true;
    syncChildren();
}

int Clip::currentFrame() const { return detached_ ? 0 : frame_; }
int Clip::totalFrames() const { return detached_ ? 0 : framesOf(def_.get()); }

// The label in force is the last one at or before the current frame: with "idle" at 1 and "run" at
// 5, frame 4 gives "idle" and frame 7 "run". If two share a frame, the later in the list wins.
std::string Clip::currentLabel() const {
    if (detached_ || !def_) return "";
    const FrameLabel* best = nullptr;
    for (const FrameLabel& l : def_->labels)
        if (l.frame <= frame_ && (!best || l.frame >= best->frame)) best = &l;
    return best ? best->name : std::string();
}

const std::vector<FrameLabel>& Clip::currentLabels() const {
    if (detached_ || !def_) return noLabels();
    return def_->labels;
}

// 0 stands for an unknown label, as frames start at 1. It also works on a detached clip, so
// scripts can be attached there, while the public frameOfLabel gives 0. A label beyond the end is
// clamped to the last frame.
int Clip::labelFrame(const std::string& label) const {
    if (!def_) return 0;
    for (const FrameLabel& l : def_->labels)
        if (l.name == label) return std::clamp(l.frame, 1, framesOf(def_.get()));
    return 0;
}

int Clip::frameOfLabel(const std::string& label) const { return detached_ ? 0 : labelFrame(label); }

void Clip::play() {
    if (!detached_) playing_ = true;
}
void Clip::stop() {
    if (!detached_) playing_ = false;
}

void Clip::gotoAndStop(int frame) { moveTo(frame, false); }
void Clip::gotoAndPlay(int frame) { moveTo(frame, true); }

// An unknown label is reported and changes neither the frame nor whether the clip plays.
void Clip::gotoAndStop(const std::string& label) {
    int f = labelFrame(label);
    if (!f) {
        Runtime::get().reportStrict(path() + ": no label '" + label + "'");
        return;
    }
    moveTo(f, false);
}

void Clip::gotoAndPlay(const std::string& label) {
    int f = labelFrame(label);
    if (!f) {
        Runtime::get().reportStrict(path() + ": no label '" + label + "'");
        return;
    }
    moveTo(f, true);
}

// Always stops the clip, and at the last frame it stays there instead of wrapping as tickAdvance
// does.
void Clip::nextFrame() {
    if (detached_) return;
    moveTo(std::min(frame_ + 1, framesOf(def_.get())), false);
}

void Clip::prevFrame() {
    if (detached_) return;
    moveTo(std::max(frame_ - 1, 1), false);
}

// The frame is clamped, so 99 in a clip of ten goes to 10. Going to the frame already shown
// changes only the play state and the move tick; its script does not run again.
void Clip::moveTo(int frame, bool play) {
    if (detached_) return;
    ObjPtr self = keepAlive(this);
    lastMoveTick = Runtime::get().tickCount();
    int f = std::clamp(frame, 1, framesOf(def_.get()));
    // Set before the frame is entered, so that the content's stop or the frame's script has the
    // last word: gotoAndPlay to a frame with a stop ends up stopped.
    playing_ = play;
    if (f == frame_) return;
    enterFrame(f);
}

void Clip::enterFrame(int frame) {
    ObjPtr self = keepAlive(this);
    frame_ = frame;
    touch();
    syncChildren();
    // Something reacting to a removed child may have moved or removed this clip meanwhile.
    if (frame_ != frame || detached_) return;
    // Done before the script, which can therefore still call play() to go on.
    if (def_ && def_->stopsAt(frame)) playing_ = false;  // the content's own stop on this frame
    runScript(frame);
}

// scripts_ is indexed by the frame number itself, so slot 0 stays unused and the list may be empty
// or shorter than the frame.
void Clip::runScript(int frame) {
    if (frame < 0 || static_cast<size_t>(frame) >= scripts_.size() || !scripts_[static_cast<size_t>(frame)])
        return;
    std::shared_ptr<FrameCallback> cb = scripts_[static_cast<size_t>(frame)];  // survives replacement
    (*cb)();
}

// Moves a playing clip one frame on and wraps at the end: with ten frames, 9 goes to 10 and 10 to
// 1. Returns true if a frame was entered, and false for stopped, detached and single-frame clips.
bool Clip::tickAdvance() {
    if (!playing_ || detached_) return false;
    int n = framesOf(def_.get());
    if (n <= 1) return false;
    enterFrame(frame_ >= n ? 1 : frame_ + 1);
    return true;
}

// Stores without running anything. A frame out of range is ignored, and an empty callback clears
// the slot.
void Clip::attach(int frame, FrameCallback cb) {
    size_t n = static_cast<size_t>(framesOf(def_.get()));
    if (frame < 1 || static_cast<size_t>(frame) > n) return;
    if (scripts_.size() < n + 1) scripts_.resize(n + 1);
    scripts_[static_cast<size_t>(frame)] = cb ? std::make_shared<FrameCallback>(std::move(cb)) : nullptr;
}

// If the frame is the one being shown, its script runs at once instead of waiting for the next
// time it is entered.
void Clip::addFrameScript(int frame, FrameCallback cb) {
    int n = framesOf(def_.get());
    if (frame < 1 || frame > n) {
        Runtime::get().reportStrict(path() + ": no frame " + std::to_string(frame));
        return;
    }
    ObjPtr self = keepAlive(this);
    // Read before the move below, after which cb can no longer be asked.
    bool run = static_cast<bool>(cb);
    attach(frame, std::move(cb));
    if (run && !detached_ && frame == frame_) runScript(frame);
}

void Clip::addFrameScript(const std::string& label, FrameCallback cb) { wire({{label, std::move(cb)}}); }

// Unknown labels are reported and skipped, and the rest are still attached. When two labels lead
// to the same frame, the later callback replaces the earlier one.
void Clip::wire(const std::vector<std::pair<std::string, FrameCallback>>& set) {
    ObjPtr self = keepAlive(this);
    bool shownGotOne = false;
    for (const auto& [label, cb] : set) {
        int f = labelFrame(label);
        if (!f) {
            Runtime::get().reportStrict(path() + ": no label '" + label + "'");
            continue;
        }
        attach(f, cb);
        if (f == frame_) shownGotOne = true;
    }
    // Every callback of the set is attached before the shown frame's one runs.
    if (shownGotOne && !detached_) runScript(frame_);
}

void Clip::clearFrameScripts() { scripts_.clear(); }

// placed_ holds raw pointers, so a child taken out by code must be forgotten here. Its slot is not
// refilled while the clip stays within that placement's span, only when the span is entered again.
void Clip::onChildRemoved(DisplayObject* child) {
    for (DisplayObject*& p : placed_)
        if (p == child) p = nullptr;
}

// The first of symbol, drawing and text that is present decides the type; with none, an empty
// shape holds the place. A nested clip builds its own children in its constructor, so one call can
// create a whole subtree.
ObjPtr Clip::instantiate(const Placement& p) const {
    ObjPtr o;
    if (!p.symbol.empty()) {
        SymbolPtr d = source_ ? source_->find(p.symbol) : nullptr;
        if (!d) {
            Runtime::get().reportStrict(path() + ": unknown symbol '" + p.symbol + "'");
            return nullptr;
        }
        o = std::make_shared<Clip>(std::move(d), source_);
    } else if (p.drawing) {
        o = std::make_shared<Shape>(*p.drawing);
    } else if (p.text) {
        o = std::make_shared<TextField>(*p.text);
    } else {
        o = std::make_shared<Shape>();
    }
    o->name = p.name;
    o->x = p.x;
    o->y = p.y;
    o->scaleX = p.scaleX;
    o->scaleY = p.scaleY;
    o->rotation = p.rotation;
    o->alpha = p.alpha;
    o->visible = p.visible;
    // Optional: without a value the new object keeps its own default.
    if (p.mouseEnabled) o->mouseEnabled = *p.mouseEnabled;
    o->filters = p.filters;
    return o;
}

// Brings the placed children from the last synced frame to the current one, touching only those
// whose span starts or ends between the two. A placement on frames 3 to 6 is created going from 2
// to 3, keeps the same object from 4 to 5, and is removed going from 6 to 7.
void Clip::syncChildren() {
    int from = syncedFrame_, to = frame_;
    if (!def_ || from == to) {
        syncedFrame_ = to;
        return;
    }
    syncedFrame_ = to;
    if (from != 0 && !spansVary_) return;  // every child spans the whole clip
    const auto& ps = def_->children;
    std::vector<ObjPtr> removed;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (!placed_[i] || !spanHas(ps[i], from) || spanHas(ps[i], to)) continue;
        int idx = getChildIndex(placed_[i]);
        placed_[i] = nullptr;
        if (idx < 0) continue;
        ObjPtr c = takeRaw(idx);
        markDetached(c.get(), true);
        removed.push_back(std::move(c));
    }
    auto indexFromBack = [this](const DisplayObject* o) {
        for (size_t k = children_.size(); k-- > 0;)
            if (children_[k].get() == o) return static_cast<int>(k);
        return -1;
    };
    for (size_t i = 0; i < ps.size(); ++i) {
        if (placed_[i] || spanHas(ps[i], from) || !spanHas(ps[i], to)) continue;
        ObjPtr o = instantiate(ps[i]);
        if (!o) continue;
        // Stack by depth among the placed children; code-added ones keep their places.
        int at = -1;
        // Looks for the nearest lower placement still in the list and goes right above it. If
        // placement 1 enters [P0, X, P2], where X was added by code, P0 is at 0, so the new child
        // goes to 1: [P0, P1, X, P2].
        for (size_t j = i; j-- > 0;)
            if (placed_[j]) {
                int k = indexFromBack(placed_[j]);
                if (k >= 0) {
                    at = k + 1;
                    break;
                }
            }
        // With nothing placed below, it takes the position of the nearest higher placement and
        // pushes that up: placement 0 entering [X, P2] gives [X, P0, P2]. Without any placed
        // neighbour it goes to the bottom.
        if (at < 0) {
            at = 0;
            for (size_t j = i + 1; j < ps.size(); ++j)
                if (placed_[j]) {
                    int k = indexFromBack(placed_[j]);
                    if (k >= 0) {
                        at = k;
                        break;
                    }
                }
        }
        insertRaw(o, at);
        placed_[i] = o.get();
    }
    // The events wait until the list and placed_ are complete, because a handler may move this
    // clip and start another sync. enterFrame checks for that afterwards.
    if (!removed.empty() && onStage())
        for (const ObjPtr& c : removed) dispatchStageEvent(c.get(), EventType::RemovedFromStage);
}

// ---------------------------------------------------------------- Stage

Stage::Stage() { name = "stage"; }

}  // namespace display
