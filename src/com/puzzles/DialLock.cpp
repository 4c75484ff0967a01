#include "com/puzzles/DialLock.h"

#include <memory>
#include <string>

#include "Globe/GlobeRef.h"
#include "com/room/MainClass.h"  // the record in play, the nested close-up, the input freeze, the strip
#include "display/Runtime.h"  // the 300 ms delay

namespace puzzles {

namespace {

constexpr double kOpenDelayMs = 300;

int flagValue(int n) {
    const GlobeRef* r = MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum());
    return r && n > 0 && static_cast<size_t>(n) < r->HitProcessArr.size() ? r->HitProcessArr[n] : 0;
}

std::string dialName(const DialLock& lock, int i) { return lock.prefix + std::to_string(i); }

}  // namespace

void armDials(const DialLock& lock) {
    display::ClipPtr c = lock.closeup ? *lock.closeup : nullptr;
    if (!c) return;
    for (int i = 1; i <= lock.dials; ++i) {
        display::ClipPtr dial = c->clip(dialName(lock, i));
        if (!dial) continue;
        dial->setProp("num", i);
        dial->buttonMode = true;
        dial->mouseEnabled = true;
        dial->gotoAndStop(1);
        dial->addEventListener(display::EventType::Click, lock.changefun);
    }
}

bool dialTap(const DialLock& lock, display::Event& e) {
    display::ClipPtr c = lock.closeup ? *lock.closeup : nullptr;
    display::Clip* tapped = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!c || !tapped || !lock.answer) return false;
    tapped->gotoAndStop(tapped->currentFrame() + 1);
    if (tapped->currentFrame() == lock.wrap) tapped->gotoAndStop(1);

    int right = 0;
    for (int i = 1; i <= lock.dials; ++i) {
        display::ClipPtr dial = c->clip(dialName(lock, i));
        if (dial && static_cast<size_t>(i) < lock.answer->size() && dial->currentFrame() == (*lock.answer)[i]) ++right;
    }
    if (right != lock.dials || flagValue(lock.gateFlag) != 1) return false;

    for (int i = 1; i <= lock.dials; ++i) {
        if (display::ObjPtr dial = c->child(dialName(lock, i))) {
            dial->removeEventListener(display::EventType::Click, lock.changefun);
            dial->buttonMode = false;
            dial->mouseEnabled = false;
        }
    }
    MainClass::DOWNPARENT_CLIP = nullptr;
    MainClass::DOWNPARENT_PRESSED = false;
    if (lock.removeItem) MainClass::PannalSpliceFun(lock.removeItem);
    MainClass::DisabledFunc();
    const std::string label = lock.openLabel;
    std::weak_ptr<display::Clip> held = c;
    display::Runtime::get().setTimeout(kOpenDelayMs, [held, label] {
        // A close-up left meanwhile is gone from the tree: playing its handle does nothing.
        if (display::ClipPtr closeup = held.lock()) closeup->gotoAndPlay(label);
    });
    return true;
}

void openNested(display::Event& e, display::Handler self, const char* face) {
    display::DisplayObject* click = e.currentTarget;
    display::Container* parent = click ? click->parent() : nullptr;
    display::Clip* closeup = parent ? parent->asClip() : nullptr;
    if (!closeup) return;
    click->buttonMode = false;
    click->removeEventListener(display::EventType::Click, self);
    MainClass::DOWNPARENT_CLIP = std::static_pointer_cast<display::Clip>(closeup->shared_from_this());
    MainClass::DOWNPARENT_PRESSED = true;
    closeup->gotoAndStop(face);
}

}  // namespace puzzles
