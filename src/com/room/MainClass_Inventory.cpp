// The inventory strip: its layout in slots, scrolling by pages, removing an item, picking up a
// loose item (a whole item or one piece) with the copy that flies towards the strip, and the
// rule that retires the item whose close-up was opened when something is taken from it.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "display/Runtime.h"
#include "display/Tween.h"

namespace {

using display::ClipPtr;

// One scroll step. Nine pages put the content's y between 0 and -8 * 399 = -3192.
constexpr double kPage = 399;
constexpr double kLastPageY = -3192;  // the ninth page
constexpr double kParkedX = 1500;     // where icons not in the strip wait, off the stage

const LevelTables& levelTables() { return LevelScript::tables(MainClass::levelNum()); }

// The pointer is to const, yet callers change the order and the taken marks through it, so these
// changes reach the shared level record.
const GlobeRef* record() { return MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum()); }

// Gives null for level 0 or a level past the table, so callers must test it. The pointer leads
// into the table itself and does not outlive a resize of it.
const std::vector<int>* levelRow(const std::vector<std::vector<int>>& table) {
    const int n = MainClass::levelNum();
    return n > 0 && static_cast<size_t>(n) < table.size() ? &table[n] : nullptr;
}

// Position 0 is a filler in these rows, so the search starts at 1.
bool inRow(const std::vector<int>* row, int item) {
    if (!row) return false;
    for (size_t i = 1; i < row->size(); ++i)
        if ((*row)[i] == item) return true;
    return false;
}

ClipPtr icon(int item) {
    return MainClass::ContentClip ? MainClass::ContentClip->clip("md" + std::to_string(item)) : nullptr;
}

// Points at the live counter, which ObjectTakeClipFun increases through it; null when the level
// has no pieced items.
int* heldCount(int item) {
    const PiecedItems& pieces = levelTables().pieces;
    return pieces.heldCount ? pieces.heldCount(item) : nullptr;
}

void showCount(int item) {
    const int* held = heldCount(item);
    ClipPtr ic = icon(item);
    display::TextPtr t = ic ? ic->text("stxt") : nullptr;
    if (held && t) t->setText(std::to_string(*held));
}

bool mainTimelineAtGameScreen() {
    ClipPtr doc = MainClass::FrameClip ? MainClass::FrameClip : MainClass::MainMC;
    return doc && doc->currentLabel() == "a4";
}

// A loose item's name: "obj", one or two digits, "_", a digit.
bool parseLooseName(const std::string& name, int* item, int* piece) {
    // The fixed parts take five characters, so a length of 6 means one digit and 7 means two.
    if (name.size() != 6 && name.size() != 7) return false;
    if (name.compare(0, 3, "obj") != 0) return false;
    // For "obj12_3" this is 7 - 5 = 2 digits, giving item 12 and piece 3. The results are written
    // only after the whole name has passed.
    const size_t digits = name.size() - 5;
    int n = 0;
    for (size_t i = 3; i < 3 + digits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        n = n * 10 + (name[i] - '0');
    }
    if (name[3 + digits] != '_' || !std::isdigit(static_cast<unsigned char>(name.back()))) return false;
    *item = n;
    *piece = name.back() - '0';
    return true;
}

// The flags of the container's marks: the level script's live copy, else its tables'.
const std::vector<int>& containerMarkFlags() {
    const LevelHooks* h = LevelScript::hooks(MainClass::levelNum());
    return h && h->containerMarkFlags ? *h->containerMarkFlags : levelTables().container.markFlags;
}

}  // namespace

// ---------------------------------------------------------------- scrolling

void MainClass::InvFun() {
    PannalMoveClip = ContentClip;
    display::wire(ContentClip, {{"a1", [] { InventoryMoveFun(); }}});
}

// On the first page, at y 0, both arrows are wired. The handlers test the position again because
// the strip moves after they are attached.
void MainClass::InventoryMoveFun() {
    ClipPtr content = ContentClip;
    if (!content) return;
    display::Container* panel = content->parent();
    if (!panel) return;
    if (content->y > kLastPageY) {
        if (display::ObjPtr up = panel->child("Up_Arr")) {
            up->tabEnabled = false;
            up->buttonMode = true;
            up->addEventListener(display::EventType::MouseDown, &udown_fun);
        }
    }
    if (content->y <= 0) {
        if (display::ObjPtr down = panel->child("Down_Arr")) {
            down->tabEnabled = false;
            down->buttonMode = true;
            down->addEventListener(display::EventType::Click, &ddown_fun);
        }
    }
}

// Input is disabled until endFun because the target is worked out from the present y: a press in
// mid-scroll would leave the strip between pages. From -2793 a step reaches -3192, where the next
// press is refused.
void MainClass::udown_fun(Event&) {
    ClipPtr content = PannalMoveClip;
    if (!content || !(content->y > kLastPageY)) return;
    DisabledFunc();
    display::tween::to(content, 0.5, {.y = content->y - kPage}, display::kDefaultEase, &endFun);
}

void MainClass::ddown_fun(Event&) {
    ClipPtr content = PannalMoveClip;
    if (!content || !(content->y < 0)) return;
    DisabledFunc();
    display::tween::to(content, 0.5, {.y = content->y + kPage}, display::kDefaultEase, &endFun);
}

void MainClass::endFun(display::DisplayObject&) { EnabledFunc(); }

// ---------------------------------------------------------------- layout

void MainClass::funloop() {
    ClipPtr content = ContentClip;
    const GlobeRef* r = record();
    if (!content || !r) return;
    const std::vector<int>& order = r->array;
    // One more than the total, so that item numbers index it directly; the max keeps a negative
    // total from becoming a huge size.
    std::vector<char> held(static_cast<size_t>(std::max(r->total, 0)) + 1, 0);
    const bool gameScreen = mainTimelineAtGameScreen();
    const int container = levelTables().container.item;
    for (size_t i = 0; i < order.size(); ++i) {
        const int item = order[i];
        // Marked before the icon and slot are looked up, so a listed item without a slot is not
        // parked by the loop below.
        if (item >= 0 && static_cast<size_t>(item) < held.size()) held[item] = 1;
        ClipPtr ic = icon(item);
        display::ObjPtr slot = content->child("nn" + std::to_string(i));
        if (!ic || !slot) continue;
        ic->x = slot->x;
        ic->y = slot->y;
        ic->gotoAndStop(1);
        ic->visible = true;
        ic->alpha = 1;
        if (item == container && gameScreen) StarVis();
    }
    // An icon that is not in the order has no place in the strip.
    for (int item = 1; item <= r->total; ++item)
        if (!held[item])
            if (ClipPtr ic = icon(item)) ic->x = kParkedX;
}

// Removes the first occurrence only and lays the strip out again even when the item was absent. It
// leaves ObjectTakeArr alone, which is why pieceHit zeroes that entry first: a piece found later
// can then bring the item back.
void MainClass::PannalSpliceFun(int item) {
    if (const GlobeRef* r = record()) {
        std::vector<int>& order = r->array;
        auto it = std::find(order.begin(), order.end(), item);
        if (it != order.end()) {
            if (ClipPtr ic = icon(item)) ic->x = kParkedX;
            order.erase(it);
        }
    }
    funloop();
}

void MainClass::pannalResetFun() {
    const GlobeRef* r = record();
    if (!r) return;
    for (int item = 1; item <= r->total; ++item)
        if (ClipPtr ic = icon(item)) ic->gotoAndStop(1);
}

// Mark k follows the flag numbered flags[k]: if flags[1] is 12, same1 shows "a2" exactly when
// HitProcessArr[12] is 1. Nothing happens unless the strip's content clip has the name given in
// the level's container rule.
void MainClass::StarVis() {
    const ContainerRule& c = levelTables().container;
    const GlobeRef* r = record();
    if (c.item == 0 || !r || !ContentClip || ContentClip->name != c.stripContent) return;
    ClipPtr ic = icon(c.item);
    if (!ic) return;
    const std::vector<int>& flags = containerMarkFlags();
    const std::vector<int>& hits = r->HitProcessArr;
    for (int k = 1; k <= 3; ++k) {
        ClipPtr mark = ic->clip("same" + std::to_string(k));
        if (!mark) continue;
        // A missing entry becomes 0, which never counts as set, so the mark falls back to "a1".
        const int flag = static_cast<size_t>(k) < flags.size() ? flags[k] : 0;
        const bool set = flag > 0 && static_cast<size_t>(flag) < hits.size() && hits[flag] == 1;
        mark->gotoAndStop(set ? "a2" : "a1");
    }
}

// ---------------------------------------------------------------- pick-up

void MainClass::PANSPLICEFUN() {
    const std::vector<int>* openers = levelRow(INWINDArr);
    const std::vector<int>* splice = levelRow(INWSPLICEINDArr);
    // Without the test for 0, an opener entry of 0 could match while no close-up is open.
    if (!openers || !splice || INWIND_INT == 0) return;
    const LevelTables& t = levelTables();
    for (size_t i = 1; i < openers->size() && i < splice->size(); ++i) {
        // An entry changed to 2, after a piece was put back inside the container, no longer
        // matches, so the container stays in the strip.
        if ((*openers)[i] != INWIND_INT || (*splice)[i] != 1) continue;
        if (t.container.item != 0 && INWIND_INT == t.container.item) {
            // The container leaves only once every piece it holds has been taken.
            bool allTaken = t.pieces.pieceMark != nullptr;
            for (int k = 1; k <= 3 && allTaken; ++k) {
                // A piece whose mark cannot be found counts as not taken, which keeps the
                // container.
                const int* taken = t.pieces.pieceMark(t.container.pieceItem, k);
                allTaken = taken && *taken == 1;
            }
            if (allTaken) {
                PannalSpliceFun(INWIND_INT);
                return;
            }
            continue;
        }
        PannalSpliceFun(INWIND_INT);
        return;
    }
}

// Every check comes before the first change, so a refused press leaves counts, order and clip as
// they were. A last digit of 0 in the name means a whole item, any other digit a piece.
void MainClass::ObjectTakeClipFun(Event& e) {
    display::DisplayObject* clip = e.currentTarget;
    const GlobeRef* r = record();
    if (!clip || !r) return;
    int item = 0, piece = 0;
    if (!parseLooseName(clip->name, &item, &piece)) return;
    if (item < 1 || item > r->total || static_cast<size_t>(item) >= r->ObjectTakeArr.size()) return;
    const bool isPiece = piece != 0;
    const PiecedItems& pieces = levelTables().pieces;
    int* held = isPiece ? heldCount(item) : nullptr;
    int* mark = isPiece && pieces.pieceMark ? pieces.pieceMark(item, piece) : nullptr;
    if (isPiece && (!pieces.find(item) || !inRow(levelRow(SAMEOBJArr), item) || !held || !mark)) return;

    CollectNum = item;
    DisabledFunc();
    if (isPiece) {
        const int before = *held;
        *held += 1;
        *mark = 1;
        // The mark must be set before this call, since PANSPLICEFUN reads it to see whether the
        // last piece has gone. A first piece skips the call here and normally gets it from the
        // branch below.
        if (before >= 1) PANSPLICEFUN();
    }
    // 0 means the item is not in the strip, so further pieces of an item already there only raise
    // its count.
    if (r->ObjectTakeArr[item] == 0) {
        r->ObjectTakeArr[item] = 1;
        // Runs before the new item is inserted, so the layout it may trigger does not show the new
        // icon ahead of the flight.
        PANSPLICEFUN();
        if (ContentClip) {
            // Back to the first page, where the new item takes the first slot.
            ContentClip->x = -44;
            ContentClip->y = 0;
        }
        // Once only: a hand-edited save may already hold the item in the order.
        if (std::find(r->array.begin(), r->array.end(), item) == r->array.end())
            r->array.insert(r->array.begin(), item);
    }

    // The handler is taken off both events, whichever one the clip was wired with, so the same
    // clip cannot be counted twice.
    clip->buttonMode = false;
    clip->removeEventListener(display::EventType::Click, &ObjectTakeClipFun);
    clip->removeEventListener(display::EventType::MouseDown, &ObjectTakeClipFun);
    clip->visible = false;

    ClipPtr holder = CalledParentClip;
    if (holder) holder->alpha = 1;
    if (CalledClip) {
        CalledClip->alpha = 1;
        CalledClip->gotoAndStop(item);
    }
    pannalResetFun();
    if (holder) {
        display::Stage& st = display::Runtime::get().stage();
        display::Point at{st.mouseX, st.mouseY};
        // The mouse is given in stage coordinates, while x and y are in the parent's space.
        if (display::Container* p = holder->parent()) at = p->globalToLocal(at);
        holder->x = at.x;
        holder->y = at.y;
    }
    DisabledFunc();
    // With no holder there is no flight and forloop2 would never be called, so input and layout
    // are restored here.
    if (!holder) {
        EnabledFunc();
        funloop();
        return;
    }
    // A piece goes to the middle in 0.5 seconds and is done. A whole item also shrinks and flies
    // on to the strip, 0.5 + 0.3 + 0.3 = 1.1 seconds in all.
    display::TweenDone next = isPiece ? display::TweenDone(&forloop2) : display::TweenDone(&zoomfun1);
    display::tween::to(holder, 0.5, {.x = 400, .y = 240, .scaleX = 2, .scaleY = 2}, display::kDefaultEase, next);
}

void MainClass::zoomfun1(display::DisplayObject& holder) {
    display::tween::to(holder.shared_from_this(), 0.3, {.scaleX = 1, .scaleY = 1}, display::kDefaultEase, &zoomfun2);
}

void MainClass::zoomfun2(display::DisplayObject& holder) {
    display::tween::to(holder.shared_from_this(), 0.3, {.x = 746, .y = 86}, display::Ease::SineIn, &forloop2);
}

// Both flights end here. The scale must be reset because a piece arrives still at double size, and
// input stays disabled until this point, so any new path through the tweens has to finish here
// too.
void MainClass::forloop2(display::DisplayObject& holder) {
    if (inRow(levelRow(SAMEOBJArr), CollectNum)) showCount(CollectNum);
    holder.scaleX = 1;
    holder.scaleY = 1;
    holder.x = -500;
    EnabledFunc();
    funloop();
}
