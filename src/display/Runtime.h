#pragma once
// The runtime: one clock, the frame loop, timers, tweens' driver, touch input and strict mode.
// Everything runs on one thread. The window advances the clock in real time; tests and the
// scenario runner advance it by hand.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"

namespace display {

using TimerId = int;

class Runtime {
public:
    static Runtime& get();
    ~Runtime();
    // False once the runtime has been destroyed at program exit (objects that outlive it check).
    static bool alive();
    // Fresh stage, clock at 0, no timers, tweens, listeners or drag; strict mode kept.
    void reset();

    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stagePtr() { return stage_; }

    // ---- time ----
    static constexpr double kFrameRate = 30;
    double now() const { return now_; }  // milliseconds since reset
    uint64_t tickCount() const { return tick_; }
    // Let ms of game time pass: due timers fire in due order (first started first on ties) and a
    // frame runs every 1000/30 ms.
    void advance(double ms);
    // Run one frame now: playing clips on the stage advance and run their callbacks, tweens step,
    // then EnterFrame goes to its listeners.
    void runFrame();
    // Frames do not run until the document's set-up allows it.
    void setFramesEnabled(bool on) { framesEnabled_ = on; }

    TimerId setTimeout(double ms, std::function<void()> fn);
    TimerId setInterval(double ms, std::function<void()> fn);
    void clearTimer(TimerId id);  // unknown or finished ids are ignored
    bool timerActive(TimerId id) const;
    size_t pendingTimers() const;

    // ---- per-frame tick listeners (EnterFrame is a broadcast) ----
    void addTickListener(DisplayObject* obj, Handler h);
    void removeTickListener(DisplayObject* obj, Handler h);
    // Keeps the broadcast list in step with DisplayObject::add/removeEventListener(EnterFrame);
    // a null h with on false drops every entry of obj.
    void trackTickListener(DisplayObject* obj, Handler h, bool on);

    // ---- input, in stage units ----
    void pointerDown(double sx, double sy);
    void pointerMove(double sx, double sy);
    void pointerUp(double sx, double sy);
    // The object a touch at this point would go to (the stage when nothing else takes it).
    DisplayObject* touchTarget(double sx, double sy);
    // Keys and lifecycle go to the stage's listeners. Returns true when the default was prevented.
    bool keyDown(int keyCode);
    void activate();
    void deactivate();

    // ---- strict mode ----
    bool strict() const { return strict_; }
    void setStrict(bool on) { strict_ = on; }
    // Called with each strict-mode report ("root.Clip1: no child 'm3'"). Default: stderr.
    void setStrictHandler(std::function<void(const std::string&)> h) { strictHandler_ = std::move(h); }
    void reportStrict(const std::string& message);

    // ---- tweens (used by Tween.cpp) ----
    struct TweenDriver {
        virtual ~TweenDriver() = default;
        virtual void step(double nowMs) = 0;
        virtual void clear() = 0;
    };
    void setTweenDriver(TweenDriver* d) { tweens_ = d; }

private:
    Runtime();
    struct TickEntry {
        DisplayObject* obj;  // an object drops its entries when it is destroyed
        Handler h;
    };
    struct Timer {
        TimerId id;
        double due;
        double interval;  // 0 for a one-shot delay
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
    };
    void fireDueTimers(double upTo);

    std::shared_ptr<Stage> stage_;
    double now_ = 0;
    double nextFrameAt_ = 0;
    uint64_t frameIndex_ = 0;  // frames run by the clock; frame k is due at k * 1000 / 30 ms
    uint64_t tick_ = 0;
    bool advancing_ = false;
    bool inFrame_ = false;
    std::vector<ObjPtr> frameClips_;  // scratch of runFrame, kept to avoid allocations
    std::vector<TickEntry> tickScratch_;
    bool framesEnabled_ = true;
    TimerId nextId_ = 1;
    uint64_t seq_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<TickEntry> tickListeners_;
    std::weak_ptr<DisplayObject> pressTarget_;
    bool strict_ = false;
    std::function<void(const std::string&)> strictHandler_;
    TweenDriver* tweens_ = nullptr;
};

}  // namespace display
