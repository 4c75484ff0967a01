// A set of keys pressed once each, in any order (see KeySet.h).
#include "com/puzzles/KeySet.h"

#include "com/puzzles/HotspotSteps.h"
#include "display/Runtime.h"

namespace puzzles {

namespace {

// Each call allocates its own vector, so lists made by separate calls never share entries.
KeySet::List list(std::vector<int> v) { return std::make_shared<std::vector<int>>(std::move(v)); }

// The current lists let go: new empty lists; what is stored stays as it is.
void letGo(const KeySet& k) {
    *k.group = list({0});
    *k.groupMarks = list({0});
}

// The marks get the length of the code, so one index serves both lists: for the code {0, 3, 4, 8}
// the marks start as {0, 0, 0, 0}. Entry 0 of each store is null, which lookUpKeys tests before it
// shares an entry.
void freshStore(const KeySet& k) {
    *k.groups = {nullptr, list(k.code)};
    *k.marks = {nullptr, list(std::vector<int>(k.code.size(), 0))};
}

void wrongKey(const KeySet& k) {
    // Input stays frozen through the wait, so no further press can reach the marks before the
    // restart has renewed them.
    steps::freeze();
    // Input comes back in any case, also when the close-up has been closed meanwhile.
    display::Runtime::get().setTimeout(k.restartMs, [r = k.restart] {
        if (r) r();
    });
}

display::ClipPtr keyClip(const KeySet& k, int i) {
    display::ClipPtr c = k.closeup ? *k.closeup : nullptr;
    return c ? c->clip(k.prefix + std::to_string(i)) : nullptr;
}

}  // namespace

// Works on the fields only and leaves the clips alone. The current group is {0} afterwards, so no
// press counts until armKeys has looked the stored lists up.
void resetKeys(const KeySet& k) {
    freshStore(k);
    *k.current = 1;
    letGo(k);
    *k.right = 0;
    *k.last = nullptr;
}

void lookUpKeys(const KeySet& k) {
    const size_t i = static_cast<size_t>(*k.current);
    // An index past the store, or a null entry, leaves the current list as it was; after letGo
    // that is {0}, which pressKey ignores.
    if (i < k.groups->size() && (*k.groups)[i]) *k.group = (*k.groups)[i];
    if (i < k.marks->size() && (*k.marks)[i]) *k.groupMarks = (*k.marks)[i];
}

void armKeys(const KeySet& k) {
    lookUpKeys(k);
    for (int i = 1; i <= k.keys; ++i) {
        display::ClipPtr key = keyClip(k, i);
        if (!key) continue;
        key->tabEnabled = false;
        key->buttonMode = true;
        // pressKey compares this number with the entries of the code, so it has to be in place by
        // the time the handler can run.
        key->setProp("Pid", i);
        key->gotoAndStop(1);
        key->addEventListener(display::EventType::Click, k.onPress);
    }
}

void disarmKeys(const KeySet& k) {
    for (int i = 1; i <= k.keys; ++i) steps::unhook(keyClip(k, i).get(), k.onPress);
}

KeyPress pressKey(const KeySet& k, display::Event& e) {
    display::Clip* pressed = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!pressed || !*k.group || !*k.groupMarks) return KeyPress::Ignored;
    display::ClipPtr key = std::static_pointer_cast<display::Clip>(pressed->shared_from_this());
    *k.last = key;
    key->gotoAndStop(2);
    const int pid = key->prop("Pid");
    const std::vector<int>& group = **k.group;
    std::vector<int>& marks = **k.groupMarks;
    // Index 0 holds no key, so {0, 3, 4, 8} gives n = 3 and the third new mark solves it. The list
    // {0} gives n = 0.
    const size_t n = group.empty() ? 0 : group.size() - 1;
    if (n == 0) return KeyPress::Ignored;
    for (size_t i = 1; i <= n; ++i) {
        if (group[i] != pid) continue;
        // Leaving the loop leads to the wrong-key path below, the same one taken by a key that is
        // not in the group at all.
        if (i >= marks.size() || marks[i] != 0) break;  // pressed twice
        marks[i] = 1;
        if (++*k.right == static_cast<int>(n)) {
            *k.right = 0;
            return KeyPress::Solved;
        }
        // The store still owns both lists, so dropping the current pointers loses no mark. The
        // lookup then points at the same two lists again, the new mark included.
        letGo(k);
        lookUpKeys(k);
        return KeyPress::Right;
    }
    wrongKey(k);
    return KeyPress::Wrong;
}

void restartKeys(const KeySet& k) {
    steps::release();
    *k.current = 1;
    *k.right = 0;
    if (*k.last) (*k.last)->gotoAndStop(1);
    letGo(k);
    freshStore(k);
    // Has to follow freshStore, because armKeys looks the lists up: run earlier, it would pick up
    // the old marks and the next press of a marked key would count as wrong.
    armKeys(k);
}

}  // namespace puzzles
