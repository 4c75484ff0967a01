#pragma once
// The retained display tree: objects, containers, shapes, text fields and timeline clips.
//
// Objects are owned through std::shared_ptr. Game code may keep a handle to a clip after the
// timeline or the code removed it from the tree; using such a handle is harmless (see Clip).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Geometry.h"
#include "display/Symbol.h"

namespace display {

class DisplayObject;
class Container;
class Clip;
class Stage;
class TextField;
class Shape;

using ObjPtr = std::shared_ptr<DisplayObject>;
using ClipPtr = std::shared_ptr<Clip>;
using TextPtr = std::shared_ptr<TextField>;

enum class EventType {
    Click,            // press and release on the same target
    MouseDown,
    MouseUp,
    EnterFrame,       // the per-frame tick, sent to every listener
    AddedToStage,     // sent to an object (and its subtree) inside the add call
    RemovedFromStage,
    Activate,         // stage: the app came to the foreground
    Deactivate,       // stage: the app went to the background
    KeyDown,          // stage: a device key
};

// Device keys as key codes.
enum Key : int { KeyBack = 1, KeyMenu = 2, KeySearch = 3 };

struct Event {
    EventType type;
    DisplayObject* target = nullptr;         // innermost object that takes the touch
    DisplayObject* currentTarget = nullptr;  // object whose listener runs
    double stageX = 0, stageY = 0;           // pointer position in stage units
    int keyCode = 0;
    bool defaultPrevented = false;
    bool propagationStopped = false;

    void preventDefault() { defaultPrevented = true; }
    void stopPropagation() { propagationStopped = true; }
};

// Listeners are plain function pointers so that adding one twice adds it once and removing
// "its own handler" is exact.
using Handler = void (*)(Event&);

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();

    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;  // may be the target of a touch
    bool buttonMode = false;   // shows as a button (cosmetic on touch)
    bool tabEnabled = true;    // in the focus order (cosmetic on touch)
    std::vector<GlowFilter> filters;
    std::optional<Rect> mask;  // children and artwork clipped to this local rectangle

    Container* parent() const { return parent_; }
    Stage* stage() const;  // the stage when on it, else nullptr
    bool onStage() const { return stage() != nullptr; }
    // Dot-separated names from the stage down ("root.Clip1.m1"), for messages.
    std::string path() const;

    Matrix localMatrix() const;
    Matrix globalMatrix() const;  // to stage coordinates
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Own artwork and all descendants, in local coordinates (empty when nothing is drawn).
    virtual Rect localBounds() const;
    // Bounds on the stage, whatever the visibility. Empty for an object not on the stage.
    Rect stageBounds() const;
    // Bounding-box overlap on the stage; false when either is off the stage or removed.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a stage point hits drawn artwork of this object or its visible descendants.
    virtual bool hitTestPoint(double sx, double sy) const;

    // Script properties (pid, ind, num, id ...). Missing ones read as 0.
    int prop(const std::string& key) const;
    void setProp(const std::string& key, int value);
    bool hasProp(const std::string& key) const;

    void addEventListener(EventType type, Handler h);  // no-op when already attached
    void removeEventListener(EventType type, Handler h);
    bool hasEventListener(EventType type, Handler h) const;
    bool hasEventListener(EventType type) const;
    // Runs this object's own listeners for e (sets currentTarget).
    void dispatchHere(Event& e);
    // Dispatches to this object and then each ancestor up to the stage, unless stopped.
    void dispatchBubbling(Event& e);

    // Whether this object can be the target of a touch (Container, TextField, Clip).
    virtual bool interactive() const { return false; }

    // Changes since the renderer last looked (frame, children, text...). A change also bumps
    // every ancestor, so the stage's revision moves whenever anything below it was touched.
    // Public fields (x, y, alpha...) are set directly by game code and do not touch: a hint only.
    void touch();
    uint64_t revision() const { return revision_; }

    // ---- used by the runtime and the renderer ----
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual const Clip* asClip() const { return nullptr; }
    virtual Stage* asStage() { return nullptr; }
    // Whether a local point hits this object's own artwork (not its children).
    virtual bool hitLocal(double, double) const { return false; }
    // Bounds of the own artwork and all descendants mapped by m (local to some target space),
    // clipped to masks; whatever the visibility.
    virtual Rect boundsIn(const Matrix& m) const;
    // Whether a stage point hits this visible object or a visible descendant, m being this
    // object's matrix to the stage. Masks are honoured.
    bool hitIn(const Matrix& m, double sx, double sy) const;

protected:
    friend class Container;
    Container* parent_ = nullptr;
    uint64_t revision_ = 1;
    std::map<std::string, int> props_;
    std::vector<std::pair<EventType, Handler>> listeners_;
};

class Shape : public DisplayObject {
public:
    explicit Shape(Drawing d = {}) : drawing(std::move(d)) {}
    Drawing drawing;
    Rect localBounds() const override;
    bool hitTestPoint(double sx, double sy) const override;
    bool hitLocal(double lx, double ly) const override;
};

class TextField : public DisplayObject {
public:
    TextField();
    explicit TextField(const TextSpec& style);
    std::string text() const { return spec_.text; }
    void setText(const std::string& t);
    const TextSpec& style() const { return spec_; }
    TextSpec& editStyle() { touch(); return spec_; }
    Rect localBounds() const override;
    bool hitTestPoint(double sx, double sy) const override;
    bool hitLocal(double lx, double ly) const override;
    bool interactive() const override { return true; }

private:
    TextSpec spec_;
};

class Container : public DisplayObject {
public:
    ~Container() override;
    bool mouseChildren = true;  // children may be targets of a touch

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<ObjPtr>& children() const { return children_; }
    ObjPtr getChildAt(int index) const;  // nullptr when out of range
    ObjPtr getChildByName(const std::string& n) const;  // first child with the name, or nullptr
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    bool contains(const DisplayObject* obj) const;       // itself or a descendant

    // Adding a child that has a parent moves it. AddedToStage is sent before the call returns.
    ObjPtr addChild(ObjPtr child);
    ObjPtr addChildAt(ObjPtr child, int index);  // index clamped to 0..numChildren
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void setChildIndex(DisplayObject* child, int index);  // index clamped to 0..numChildren-1

    // Strict lookups used by game code: a missing child is reported (with the path) in strict
    // mode and answers nullptr.
    ObjPtr child(const std::string& n) const;
    ClipPtr clip(const std::string& n) const;
    TextPtr text(const std::string& n) const;

    Rect localBounds() const override;
    bool hitTestPoint(double sx, double sy) const override;
    bool interactive() const override { return true; }
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }
    Rect boundsIn(const Matrix& m) const override;

protected:
    std::vector<ObjPtr> children_;
    virtual void onChildRemoved(DisplayObject*) {}
    // Low-level tree edits without stage events (the timeline uses them for its own children).
    void insertRaw(const ObjPtr& child, int index);
    ObjPtr takeRaw(int index);  // clears the child's parent and calls onChildRemoved
    // Marks the clips of a subtree as removed from the tree (or back in it).
    static void markDetached(DisplayObject* root, bool on);
    // Sends AddedToStage / RemovedFromStage to root and its subtree.
    static void dispatchStageEvent(DisplayObject* root, EventType type);
};

using FrameCallback = std::function<void()>;

// A timeline clip: numbered frames from 1, labels, children placed on frame spans, play/stop,
// moves by frame or label, and at most one frame callback per frame.
//
// Frame callbacks: entering a frame by playing or by a move runs its callback (a move runs it
// before returning, with the new frame's children already present); a move to the frame already
// shown runs nothing; attaching replaces. A handle to a clip that has been removed from its
// parent answers 0 / "" to queries, and moves on it do nothing and run nothing.
class Clip : public Container {
public:
    // An empty single-frame clip (a holder for code-added children).
    Clip();
    // An instance of a symbol; the source resolves nested symbols when spans are entered.
    Clip(SymbolPtr def, const SymbolSource* source);

    const SymbolDef* symbol() const { return def_.get(); }

    int currentFrame() const;  // 0 when removed
    int totalFrames() const;
    std::string currentLabel() const;  // nearest label at or before the current frame; "" if none
    const std::vector<FrameLabel>& currentLabels() const;
    int frameOfLabel(const std::string& label) const;  // 0 when the clip has no such label
    bool hasLabel(const std::string& label) const { return frameOfLabel(label) > 0; }
    bool isPlaying() const { return playing_ && !detached_; }  // a removed clip does not play

    void play();
    void stop();
    void gotoAndStop(int frame);  // clamped to 1..totalFrames
    void gotoAndStop(const std::string& label);  // missing label: no move (reported in strict mode)
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();  // stop on the next frame (not past the last)
    void prevFrame();

    // Attach one callback (a wiring of one).
    void addFrameScript(int frame, FrameCallback cb);
    void addFrameScript(const std::string& label, FrameCallback cb);
    // Attach a whole set by label, then run once the callback of the shown frame if it got one
    // in this call. Missing labels are skipped (reported in strict mode).
    void wire(const std::vector<std::pair<std::string, FrameCallback>>& set);
    void clearFrameScripts();

    // Removed from the tree after having been in it: moves and callbacks are inert.
    bool detached() const { return detached_; }

    // Advances one frame as the frame loop does (wrapping from the last frame to frame 1).
    // Returns false when nothing happened. Used by the runtime.
    bool tickAdvance();
    // Set when a move happened during the current tick (the runtime then does not advance it).
    uint64_t lastMoveTick = 0;
    uint64_t createdTick = 0;

    bool interactive() const override { return true; }
    Clip* asClip() override { return this; }
    const Clip* asClip() const override { return this; }

protected:
    void onChildRemoved(DisplayObject* child) override;

private:
    friend class Container;
    void moveTo(int frame, bool play);
    void enterFrame(int frame);  // sets the frame, syncs span children, runs the callback
    void syncChildren();
    ObjPtr instantiate(const Placement& p) const;
    int labelFrame(const std::string& label) const;  // 0 when missing, whatever the state
    void runScript(int frame);
    void attach(int frame, FrameCallback cb);

    SymbolPtr def_;
    const SymbolSource* source_ = nullptr;
    int frame_ = 1;
    int syncedFrame_ = 0;      // frame the placed children currently reflect (0: none yet)
    bool spansVary_ = false;   // some placement does not cover every frame
    bool playing_ = false;
    bool detached_ = false;
    // Frame callbacks by frame number (index 0 unused). Shared so that a running callback
    // survives being replaced or cleared by itself.
    std::vector<std::shared_ptr<FrameCallback>> scripts_;
    // Children created from the symbol's placements, by placement index (nullptr: none now).
    std::vector<DisplayObject*> placed_;
};

// The root of the tree: 800 by 480 stage units.
class Stage : public Container {
public:
    Stage();
    Stage* asStage() override { return this; }
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;
    double mouseX = 0, mouseY = 0;  // last pointer position in stage units
};

// Free form of Clip::wire, as the game code writes it.
inline void wire(const ClipPtr& clip, const std::vector<std::pair<std::string, FrameCallback>>& set) {
    if (clip) clip->wire(set);
}

}  // namespace display
