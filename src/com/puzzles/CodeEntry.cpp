// Codes entered on keys: the entry, the two wrong-entry rules, the feedback and the success.
#include "com/puzzles/CodeEntry.h"

#include <memory>

#include "com/puzzles/HotspotSteps.h"
#include "com/puzzles/SuccessStep.h"
#include "display/Runtime.h"  // the feedback delay

namespace puzzles {

namespace {

std::string keyName(int k) { return "d" + std::to_string(k); }

void forEachKey(const CodeEntry& c, void (*fn)(const CodeEntry&, display::DisplayObject&)) {
    display::ClipPtr face = c.closeup ? *c.closeup : nullptr;
    if (!face) return;
    for (int k = 1; k <= c.keys; ++k)
        if (display::ObjPtr key = face->child(keyName(k))) fn(c, *key);
}

// Whether the entry is still the start of the code.
bool onTheWay(const std::string& entry, const std::string& code) {
    return entry.size() <= code.size() && code.compare(0, entry.size(), entry) == 0;
}

}  // namespace

void armCode(const CodeEntry& c) {
    forEachKey(c, [](const CodeEntry& cfg, display::DisplayObject& key) {
        key.buttonMode = true;
        key.mouseEnabled = true;
        key.addEventListener(display::EventType::Click, cfg.handler);
    });
}

bool codeTap(const CodeEntry& c, display::Event& e) {
    display::Clip* raw = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    display::ClipPtr face = c.closeup ? *c.closeup : nullptr;
    if (!raw || !face || !c.entry || !c.code) return false;
    display::ClipPtr key = std::static_pointer_cast<display::Clip>(raw->shared_from_this());
    std::string& entry = *c.entry;
    entry += key->name;
    if (c.lastKey) *c.lastKey = key;

    if (c.feedback == CodeEntry::Feedback::Glow) {
        if (c.glow) key->filters = {*c.glow};
        freeze();
        const CodeEntry* cfg = &c;  // the levels' entries are static
        display::Runtime::get().setTimeout(c.feedbackMs, [cfg] {
            if (cfg->afterFeedback) cfg->afterFeedback();
            else codeFeedbackDone(*cfg);
        });
    } else {
        key->gotoAndStop(key->currentFrame() + 1);
    }

    if (c.wrong == CodeEntry::Wrong::ClearAtOnce && !onTheWay(entry, *c.code)) {
        entry.clear();
        forEachKey(c, [](const CodeEntry&, display::DisplayObject& k) {
            if (display::Clip* clip = k.asClip()) clip->gotoAndStop(1);
        });
        return false;
    }
    if (entry != *c.code || (c.gateFlag && flag(c.gateFlag) != 1) || (c.solvedFlag && flag(c.solvedFlag) == 1))
        return false;

    setFlag(c.solvedFlag);
    forEachKey(c, [](const CodeEntry& cfg, display::DisplayObject& k) { unhook(&k, cfg.handler); });
    succeed({.closeup = face, .label = c.successLabel, .delayMs = c.successDelayMs, .removeItem = c.removeItem});
    return true;
}

void codeFeedbackDone(const CodeEntry& c) {
    release();
    if (c.lastKey && *c.lastKey) (*c.lastKey)->filters.clear();
}

}  // namespace puzzles
