// Using an item of the strip: its press opens the item's close-up in the window or starts a
// drag of a copy that follows the finger; the release tests the copy against the drop target
// the level registered (whole items, pieces, a two-item target, as the level's tables switch
// them on); the Close button and a view set-up close the window, with the container's rule.
#include <algorithm>
#include <string>
#include <vector>

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/room/PendingDrop.h"
#include "com/room/ResetClass.h"
#include "display/Runtime.h"

namespace {

using display::ClipPtr;

constexpr double kParkedX = 1500;

const LevelTables& levelTables() { return LevelScript::tables(MainClass::levelNum()); }

const GlobeRef* record() { return MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum()); }

const std::vector<int>* levelRow(const std::vector<std::vector<int>>& table) {
    const int n = MainClass::levelNum();
    return n > 0 && static_cast<size_t>(n) < table.size() ? &table[n] : nullptr;
}

std::vector<int>* levelRowMut(std::vector<std::vector<int>>& table) {
    const int n = MainClass::levelNum();
    return n > 0 && static_cast<size_t>(n) < table.size() ? &table[n] : nullptr;
}

// The entry of `item` in the level's row of SAMEOBJArr, 0 when it does not come in pieces.
size_t pieceEntry(int item) {
    const std::vector<int>* row = levelRow(MainClass::SAMEOBJArr);
    if (!row) return 0;
    for (size_t i = 1; i < row->size(); ++i)
        if ((*row)[i] == item) return i;
    return 0;
}

ClipPtr inWind() { return MainClass::SceneClip ? MainClass::SceneClip->clip("InWind") : nullptr; }
display::ObjPtr closeBtn() { return MainClass::SceneClip ? MainClass::SceneClip->child("CloseBtn") : nullptr; }

// The object that hears each displayed frame of a drag: the main timeline.
display::DisplayObject* frameListener() {
    if (MainClass::FrameClip) return MainClass::FrameClip.get();
    if (MainClass::MainMC) return MainClass::MainMC.get();
    return &display::Runtime::get().stage();
}

bool inputFrozen() {
    display::Clip* doc = MainClass::MainMC ? MainClass::MainMC.get() : MainClass::FrameClip.get();
    return doc && !doc->mouseChildren;
}

int draggedItem() { return MainClass::PannalClip ? MainClass::PannalClip->prop("id") : 0; }

// The holder follows stage points in its parent's space (the main timeline at the origin).
display::Point holderPoint(double sx, double sy) {
    display::Point p{sx, sy};
    if (MainClass::CalledParentClip)
        if (display::Container* parent = MainClass::CalledParentClip->parent()) p = parent->globalToLocal(p);
    return p;
}

void flag(int n, int value) {
    const GlobeRef* r = record();
    if (r && n > 0 && static_cast<size_t>(n) < r->HitProcessArr.size()) r->HitProcessArr[n] = value;
}

int flagValue(int n) {
    const GlobeRef* r = record();
    return r && n > 0 && static_cast<size_t>(n) < r->HitProcessArr.size() ? r->HitProcessArr[n] : 0;
}

void clearDropTarget() {
    MainClass::HIT_ID = 0;
    MainClass::HIT_MOVE_CLIP = nullptr;
    MainClass::HIT_PARENT_CLIP = nullptr;
}

void clearPutAside() {
    MainClass::TEMP_HIT_ID = 0;
    MainClass::TEMP_HIT_MOVE_CLIP = nullptr;
    MainClass::TEMP_HIT_PARENT_CLIP = nullptr;
}

// Marks "same" plus 1 to 3 of the container's icon (the strip's or the copy's), as StarVis sets them.
void setContainerMarks(display::Clip& icon) {
    const LevelHooks* h = LevelScript::hooks(MainClass::levelNum());
    const std::vector<int>& flags =
        h && h->containerMarkFlags ? *h->containerMarkFlags : levelTables().container.markFlags;
    for (int k = 1; k <= 3; ++k) {
        ClipPtr mark = icon.clip("same" + std::to_string(k));
        const int f = static_cast<size_t>(k) < flags.size() ? flags[k] : 0;
        if (mark) mark->gotoAndStop(flagValue(f) == 1 ? "a2" : "a1");
    }
}

// One piece of a pieced item placed on the target.
void pieceHit(int item, bool playMark) {
    const PiecedItems& pieces = levelTables().pieces;
    int* held = pieces.heldCount ? pieces.heldCount(item) : nullptr;
    int* placed = pieces.hitCount ? pieces.hitCount(item) : nullptr;
    if (!held || !placed) return;
    *held -= 1;
    if (MainClass::ContentClip)
        if (ClipPtr icon = MainClass::ContentClip->clip("md" + std::to_string(item)))
            if (display::TextPtr t = icon->text("stxt")) t->setText(std::to_string(*held));
    *placed += 1;
    const int h = *placed;
    const std::vector<int>* flags = levelRow(MainClass::SAMEOBJHITVALArr);
    if (flags && h > 0 && static_cast<size_t>(h) < flags->size()) flag((*flags)[h], 1);
    ClipPtr target = MainClass::HIT_PARENT_CLIP;
    if (target) {
        if (ClipPtr mark = target->clip("same" + std::to_string(h))) {
            if (playMark) mark->gotoAndPlay("a2");
            else mark->gotoAndStop("a2");
        }
    }
    if (*held <= 0) {
        if (const GlobeRef* r = record())
            if (static_cast<size_t>(item) < r->ObjectTakeArr.size()) r->ObjectTakeArr[item] = 0;
        MainClass::PannalSpliceFun(item);
    }
    if (h >= MainClass::SAME_OBJINT) {
        if (target) target->gotoAndPlay(target->currentFrame() + 1);
        clearDropTarget();
    }
}

// While a hotspot is zoomed the player sees only its close-up (and the window above it): a target
// elsewhere in the room lies hidden under the close-up and must not take a drop made over it.
bool targetInSight(bool insideWindow) {
    if (!MainClass::DOWNPRESSED || !MainClass::MClip || insideWindow) return true;
    for (const display::Container* p = MainClass::HIT_PARENT_CLIP.get(); p; p = p->parent())
        if (p == MainClass::MClip.get()) return true;
    return false;
}

void notePieceItem(int item) {
    const size_t i = pieceEntry(item);
    if (i == 0) return;
    const std::vector<int>* hits = levelRow(MainClass::SAMEOBJHITArr);
    MainClass::SAME_OBJINT = hits && i < hits->size() ? (*hits)[i] : 0;
    MainClass::SAMEOBJECT_FOUND = true;
}

// Whether the window shows the container's close-up.
bool containerShowing(const ClipPtr& window) {
    const std::string& label = levelTables().container.windowLabel;
    return window && !label.empty() && window->currentLabel() == label;
}

}  // namespace

void MainClass::InventoryDragFun() {
    const GlobeRef* r = record();
    if (!r || !ContentClip) return;
    for (int item = 1; item <= r->total; ++item) {
        ClipPtr icon = ContentClip->clip("md" + std::to_string(item));
        if (!icon) continue;
        icon->tabEnabled = false;
        icon->setProp("id", item);
        icon->buttonMode = true;
        icon->addEventListener(display::EventType::MouseDown, &PannalsDownFun);
    }
}

void MainClass::PannalsDownFun(Event& e) {
    if (DragObject) return;  // one drag at a time
    auto* target = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!target) return;
    PannalClip = std::static_pointer_cast<display::Clip>(target->shared_from_this());
    const int item = PannalClip->prop("id");

    ClipPtr window = inWind();
    const std::vector<int>* openers = levelRow(INWINDArr);
    const std::vector<int>* splice = levelRow(INWSPLICEINDArr);
    if (window && openers && splice && window->currentLabel() == "empty") {
        for (size_t i = 1; i < openers->size() && i < splice->size(); ++i) {
            if ((*openers)[i] != item || ((*splice)[i] != 0 && (*splice)[i] != 1)) continue;
            if (HIT_MOVE_CLIP) {
                TEMP_HIT_ID = HIT_ID;
                TEMP_HIT_MOVE_CLIP = HIT_MOVE_CLIP;
                TEMP_HIT_PARENT_CLIP = HIT_PARENT_CLIP;
            }
            INWIND_INT = item;
            window->gotoAndStop(static_cast<int>(i));
            ResetClass::InCallFun();
            if (display::ObjPtr close = closeBtn()) close->visible = true;
            return;
        }
    }

    // A drag: the copy of the item at the finger.
    if (CalledParentClip) {
        const display::Point at = holderPoint(e.stageX, e.stageY);
        CalledParentClip->x = at.x;
        CalledParentClip->y = at.y;
    }
    if (CalledClip) CalledClip->gotoAndStop(item);
    DragObject = true;
    notePieceItem(item);
    frameListener()->addEventListener(display::EventType::EnterFrame, &ENTER_FUN);
    // The release is heard on the stage, so that it ends the drag even while input is frozen.
    display::Runtime::get().stage().addEventListener(display::EventType::MouseUp, &UP_FUN);
}

void MainClass::ENTER_FUN(Event&) {
    if (!DragObject) return;
    ClipPtr holder = CalledParentClip;
    const int item = draggedItem();
    if (holder) {
        display::Stage& st = display::Runtime::get().stage();
        const display::Point finger = holderPoint(st.mouseX, st.mouseY);
        holder->x += (finger.x - holder->x) * 0.8;
        holder->y += (finger.y - holder->y) * 0.8;
    }
    notePieceItem(item);
    const LevelTables& t = levelTables();
    if (PannalClip) {
        const int* held = SAMEOBJECT_FOUND && t.pieces.heldCount ? t.pieces.heldCount(item) : nullptr;
        if (!(held && *held >= 2)) PannalClip->visible = false;
    }
    if (t.container.item != 0 && item == t.container.item && CalledClip)
        if (ClipPtr copy = CalledClip->clip("md" + std::to_string(item))) setContainerMarks(*copy);
    if (holder && (holder->x > 800 || holder->x < 0 || holder->y > 480 || holder->y < 0)) {
        DragObject = false;
        ResetCallFun();
    }
}

void MainClass::UP_FUN(Event&) {
    if (!DragObject) {
        display::Runtime::get().stage().removeEventListener(display::EventType::MouseUp, &UP_FUN);
        return;
    }
    if (inputFrozen()) {  // a release while a level holds input ends the drag untested
        ResetCallFun();
        return;
    }
    const LevelTables& t = levelTables();
    const int item = draggedItem();
    const PiecedItem* piece = t.pieces.find(item);
    if (piece)
        if (std::vector<int>* row = levelRowMut(SAMEOBJHITVALArr)) *row = piece->placedFlags;
    ResetClass::EachLevelCheckFun();

    const bool registered = HIT_MOVE_CLIP && HIT_PARENT_CLIP && HIT_ID != 0;
    const bool match = registered && HIT_ID == item && CalledParentClip &&
                       CalledParentClip->hitTestObject(*HIT_MOVE_CLIP);
    if (match) {
        ClipPtr window = inWind();
        const bool inside = window && HIT_PARENT_CLIP->parent() == window.get();
        const bool windowEmpty = !window || window->currentLabel() == "empty";
        if (!targetInSight(inside)) {
            // A target hidden under the zoomed close-up takes nothing.
        } else if (!SAMEOBJECT_FOUND && (inside || windowEmpty)) {
            if (const GlobeRef* r = record()) pendingdrop::begin(*r);
            ResetClass::LevelPlayCheckFun(PanNum);
            PannalSpliceFun(item);
            clearDropTarget();
        } else if (piece && SAMEOBJECT_FOUND && !inside && windowEmpty) {
            pieceHit(item, piece->markPlaysInRoom);
        } else if (piece && SAMEOBJECT_FOUND && inside && !windowEmpty) {
            // A piece put inside the container: its close-up no longer opens from the icon.
            const size_t entry = static_cast<size_t>(std::max(t.container.windowEntry, 0));
            if (std::vector<int>* splice = levelRowMut(INWSPLICEINDArr))
                if (entry > 0 && splice->size() > entry) (*splice)[entry] = 2;
            pieceHit(item, piece->markPlaysInWindow);
        }
    }
    ResetCallFun();
}

void MainClass::ResetCallFun() {
    PanNum = 0;
    SAMEOBJECT_FOUND = false;
    SAME_OBJINT = 0;
    if (CalledParentClip) {
        CalledParentClip->x = kParkedX;
        CalledParentClip->y = 0;
    }
    if (PannalClip) PannalClip->visible = true;
    DragObject = false;
    frameListener()->removeEventListener(display::EventType::EnterFrame, &ENTER_FUN);
    display::Runtime::get().stage().removeEventListener(display::EventType::MouseUp, &UP_FUN);
}

// ---------------------------------------------------------------- the close-up window

void MainClass::ContainerRuleFun() {
    const LevelTables& t = levelTables();
    const ContainerRule& c = t.container;
    const GlobeRef* r = record();
    if (c.item == 0 || !r) return;
    bool piecePlaced = false;
    for (size_t k = 1; k < c.markFlags.size(); ++k) piecePlaced = piecePlaced || flagValue(c.markFlags[k]) == 1;
    bool pieceLeft = false;
    for (int k = 1; k <= 3 && t.pieces.pieceMark; ++k) {
        const int* taken = t.pieces.pieceMark(c.pieceItem, k);
        pieceLeft = pieceLeft || (taken && *taken == 0);
    }
    if (piecePlaced && flagValue(c.shownFlag) == 0 && pieceLeft) {
        flag(c.shownFlag, 1);
        // Once only, also when a stored inventory already holds it.
        if (std::find(r->array.begin(), r->array.end(), c.item) == r->array.end())
            r->array.insert(r->array.begin(), c.item);
        funloop();
    }
    if (flagValue(c.shownFlag) == 1) StarVis();
}


void MainClass::CloseBtnFun(Event&) {
    ClipPtr window = inWind();
    if (containerShowing(window)) ContainerRuleFun();
    clearDropTarget();
    if (TEMP_HIT_MOVE_CLIP) {
        HIT_ID = TEMP_HIT_ID;
        HIT_MOVE_CLIP = TEMP_HIT_MOVE_CLIP;
        HIT_PARENT_CLIP = TEMP_HIT_PARENT_CLIP;
    }
    clearPutAside();
    INWIND_INT = 0;
    if (window) window->gotoAndStop("empty");
    if (display::ObjPtr close = closeBtn()) close->visible = false;
    PannalClip = nullptr;
}

void MainClass::InWindCloseFun() {
    ClipPtr window = inWind();
    if (window && window->currentLabel() != "empty") {
        if (containerShowing(window)) ContainerRuleFun();
        if (display::ObjPtr close = closeBtn()) close->visible = false;
    }
    INWIND_INT = 0;
    clearPutAside();
    if (window) window->gotoAndStop("empty");
}
