/*
 * Keeps each level's hooks and tables in arrays indexed by level number, 1 to 4 with slot 0
 * unused, and carries out the store, arrow and set-up steps the levels share. Registering tables
 * also copies them into MainClass's per-level rows, which are the live copies; the tables stay as
 * the start values to refill from. Calls into a level's script go through hooks(), whose null
 * answer makes create and resetLevelStatics pass over an unregistered level. The timer store
 * functions take the store's name from the tables, so a level's tables must be registered before
 * its store can open.
 */
#include "com/room/LevelScript.h"

#include <array>

#include "Globe/GlobeRef.h"
#include "Globe/StoreValues.h"
#include "com/room/MainClass.h"
#include "com/room/TimerClass.h"
#include "platform/Store.h"

namespace {

std::array<LevelHooks, 5>& registry() {
    static std::array<LevelHooks, 5> r;
    return r;
}
std::array<bool, 5>& registered() {
    static std::array<bool, 5> r{};
    return r;
}
// Built on first use, because the BtnVisibleArray initialiser in LevelScriptState can reach it
// through tables() during static initialisation, before main runs.
std::array<LevelTables, 5>& tableRegistry() {
    static std::array<LevelTables, 5> t;
    return t;
}
// Guards the indexing of the arrays above; 0 is refused although the slot exists.
bool validLevel(int level) { return level >= 1 && level <= 4; }

// About four and a half years of play at 7 points a second, with as much room again to go on.
constexpr int kMaxStoredScore = 1000000000;

platform::Store* openTimerStore(int level) {
    const std::string name = LevelScript::timerStoreName(level);
    return name.empty() ? nullptr : platform::Store::open(name);
}

// Row n of a per-level field, the field grown to hold rows 0 to 4.
template <typename Row>
Row& rowOf(std::vector<Row>& table, int n) {
    if (table.size() < 5) table.resize(5);
    return table[static_cast<size_t>(n)];
}

// Overwrites the live rows of level n, so changes made to them during play are lost. Left reuses
// the Right lists swapped: if entry 1 takes Right from "a1" to "a2", it takes Left from "a2" to
// "a1".
void fillLevelRows(int n) {
    const LevelTables& t = tableRegistry()[static_cast<size_t>(n)];
    rowOf(MainClass::SWCArr, n) = t.sceneSymbol;
    rowOf(MainClass::SWCClassArr, n) = t.scriptClass;
    rowOf(MainClass::RIGHTArr, n) = t.rightFrom;
    rowOf(MainClass::RIGHTGOArr, n) = t.rightTo;
    rowOf(MainClass::LEFTArr, n) = t.rightTo;
    rowOf(MainClass::LEFTGOArr, n) = t.rightFrom;
    rowOf(MainClass::INWINDArr, n) = t.windowOpeners;
    rowOf(MainClass::INWSPLICEINDArr, n) = t.windowSplice;
    // Both lists start with an unused 0 so that the same index pairs an item with its piece count:
    // item 4 with 3 pieces per target gives {0, 4} and {0, 3}.
    std::vector<int> items{0}, perTarget{0};
    for (const PiecedItem& p : t.pieces.items) {
        items.push_back(p.item);
        perTarget.push_back(p.piecesPerTarget);
    }
    rowOf(MainClass::SAMEOBJArr, n) = items;
    rowOf(MainClass::SAMEOBJHITArr, n) = perTarget;
    rowOf(MainClass::SAMEOBJHITVALArr, n) = {0};
}

// A reset of a level's record reopens the close-up openers its tables name.
void onRecordReset(int level) {
    if (!validLevel(level)) return;
    // Only the live row changes, not the tables. With reopen entries {2}, a row {0, 0, 0} becomes
    // {0, 0, 1}; entry 0 and entries past the row's end are skipped.
    std::vector<int>& splice = rowOf(MainClass::INWSPLICEINDArr, level);
    for (int entry : tableRegistry()[static_cast<size_t>(level)].windowReopenOnReset)
        if (entry > 0 && static_cast<size_t>(entry) < splice.size()) splice[static_cast<size_t>(entry)] = 1;
}

}  // namespace

void LevelScript::registerLevel(int level, const LevelHooks& hooks, const LevelTables& tables) {
    registerTables(level, tables);
    registerLevel(level, hooks);
}

void LevelScript::registerTables(int level, const LevelTables& tables) {
    if (!validLevel(level)) return;
    tableRegistry()[static_cast<size_t>(level)] = tables;
    fillLevelRows(level);
    // One listener serves all the levels, since it is told which level was reset; setting it again
    // for each level changes nothing.
    setRecordResetListener(&onRecordReset);
}

const LevelTables& LevelScript::tables(int level) {
    static const LevelTables kNone;
    return validLevel(level) ? tableRegistry()[static_cast<size_t>(level)] : kNone;
}

void LevelScript::fillEngineTables() {
    for (int n = 1; n <= 4; ++n) fillLevelRows(n);
}

void LevelScript::resetLevelStatics() {
    for (int n = 1; n <= 4; ++n)
        if (const LevelHooks* h = hooks(n))
            if (h->resetStatics) h->resetStatics();
}

void LevelScript::registerLevel(int level, const LevelHooks& hooks) {
    if (!validLevel(level)) return;
    registry()[level] = hooks;
    registered()[level] = true;
}

void LevelScript::unregisterLevel(int level) {
    if (!validLevel(level)) return;
    registry()[level] = LevelHooks{};
    registered()[level] = false;
}

void LevelScript::clearLevels() {
    for (int n = 1; n <= 4; ++n) unregisterLevel(n);
}

// The pointer leads into the registry itself, so registering the level again changes what it
// shows, and unregistering leaves it on empty hooks.
const LevelHooks* LevelScript::hooks(int level) {
    if (!validLevel(level) || !registered()[level]) return nullptr;
    return &registry()[level];
}

display::ObjPtr LevelScript::create(int level, const display::ClipPtr& scene) {
    const LevelHooks* h = hooks(level);
    return h && h->create ? h->create(scene) : nullptr;
}

std::string LevelScript::timerStoreName(int level) { return tables(level).timerStore; }

std::vector<std::vector<int>> LevelScript::startBtnVisibleArray(int level) { return tables(level).btnVisible; }

platform::Store* LevelScript::saveTimerStore(int level, const LevelTimerFields& f) {
    platform::Store* s = openTimerStore(level);
    // With incomplete fields the store is still returned, but nothing is written.
    if (!s || !f.valid()) return s;
    nlohmann::json out = nlohmann::json::object();
    out["timeCnt"] = *f.timeCnt;
    out["score"] = *f.score;
    out["gametimeStart"] = *f.gametimeStart;
    out["gameStatus"] = *f.gameStatus;
    // Replaces the whole content, so any other key in the store is dropped.
    s->data() = std::move(out);
    s->flush();
    return s;
}

platform::Store* LevelScript::loadTimerStore(int level, const LevelTimerFields& f) {
    platform::Store* s = openTimerStore(level);
    if (!s || !f.valid() || s->size() == 0) return s;
    // The countdown runs from 480 down to 0 and is shown as a whole number; the score only grows,
    // 7 a second, and a stored one near the top of the range would overflow on the next tick.
    double time = *f.timeCnt;
    // Read into a local first, so a finite value outside the range never reaches the level's
    // field: 480 is taken, while 480.5 or -1 is noted as unusable and the old countdown stays.
    if (storevalues::readFiniteReal(*s, "timeCnt", time)) {
        if (time >= 0 && time <= TimerClass::kCountdownStart)
            *f.timeCnt = time;
        else
            s->noteUnusable("timeCnt");
    }
    storevalues::readWhole(*s, "score", 0, kMaxStoredScore, *f.score);
    storevalues::readFlag(*s, "gametimeStart", *f.gametimeStart);
    storevalues::readFlag(*s, "gameStatus", *f.gameStatus);
    return s;
}

platform::Store* LevelScript::clearTimerStore(int level) {
    platform::Store* s = openTimerStore(level);
    if (s) s->clear();
    return s;
}

// The result has five entries even without a scene, in the same order as the columns of a
// visibility row and the handlers in showArrows.
std::vector<display::ObjPtr> LevelScript::arrowButtons(const display::ClipPtr& scene) {
    std::vector<display::ObjPtr> v(5);
    if (!scene) return v;
    v[1] = scene->child("RightBtn");
    v[2] = scene->child("LeftBtn");
    v[3] = scene->child("UpBtn");
    v[4] = scene->child("DownBtn");
    return v;
}

void LevelScript::showArrows(const display::ClipPtr& scene, const std::vector<display::ObjPtr>& BtnMcArray,
                             const std::vector<std::vector<int>>& BtnVisibleArray) {
    if (!scene) return;
    display::ObjPtr closeBtn = scene->child("CloseBtn");
    if (closeBtn) closeBtn->visible = false;
    auto button = [&](size_t j) -> display::DisplayObject* {
        return j < BtnMcArray.size() ? BtnMcArray[j].get() : nullptr;
    };
    if (MainClass::DOWNPRESSED) {
        for (size_t j = 1; j <= 3; ++j)
            if (auto* b = button(j)) b->visible = false;
        if (auto* b = button(4)) b->visible = true;
    } else {
        // The view number is the digits after the "a" of the scene's label.
        const std::string label = scene->currentLabel();
        // View 0 is the fallback for a label that is not "a" plus a number; its row is the unused
        // first one, which by default is empty and so hides all four arrows.
        size_t view = 0;
        if (label.size() > 1 && label[0] == 'a') {
            // stoi throws when no number follows the "a" or when it is too large for an int.
            try {
                view = static_cast<size_t>(std::stoi(label.substr(1)));
            } catch (...) {
                view = 0;
            }
        }
        // A view without a row hides every arrow, and so does a missing column. For "a2", a row
        // {0, 1, 0, 0, 1} shows Right and Down.
        const std::vector<int>* row = view < BtnVisibleArray.size() ? &BtnVisibleArray[view] : nullptr;
        for (size_t j = 1; j <= 4; ++j) {
            if (auto* b = button(j)) b->visible = row && j < row->size() && (*row)[j] == 1;
        }
    }
    const display::Handler handlers[5] = {nullptr, &MainClass::RightBtnFun, &MainClass::LeftBtnFun,
                                          &MainClass::UpBtnFun, &MainClass::DownBtnFun};
    // Hidden arrows are wired too, whatever the view.
    for (size_t j = 1; j <= 4; ++j) {
        if (auto* b = button(j)) {
            b->buttonMode = true;
            b->addEventListener(display::EventType::Click, handlers[j]);
        }
    }
    if (closeBtn) {
        closeBtn->buttonMode = true;
        closeBtn->addEventListener(display::EventType::Click, &MainClass::CloseBtnFun);
    }
}

void LevelScriptInstance::init(display::Event& e) {
    auto* self = dynamic_cast<LevelScriptInstance*>(e.currentTarget);
    if (!self) return;
    // Removed before the set-up runs, so that being added to the stage again, even from within the
    // set-up, cannot start it twice.
    self->removeEventListener(display::EventType::AddedToStage, &LevelScriptInstance::init);
    if (self->gofun_) self->gofun_();
}
