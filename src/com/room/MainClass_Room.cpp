// The room engine's navigation: the hotspots of the view shown, zooming one, leaving the zoom
// (a nested close-up first), the arrows between views, the resume row that lets Load zoom the
// same hotspot again, and the input freeze every script uses.
#include <algorithm>
#include <string>

#include "Globe/GlobeRef.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"

namespace {

using display::ClipPtr;

// The active level's progress record.
const GlobeRef* record() { return MainClass::ClassRef ? MainClass::ClassRef : globeRef(MainClass::levelNum()); }

// The document clip, whose children the input freeze shuts off.
display::Clip* documentClip() {
    if (MainClass::MainMC) return MainClass::MainMC.get();
    return MainClass::FrameClip.get();
}

ResumeRow* resumeRow() {
    const int n = MainClass::levelNum();
    if (n == 0 || static_cast<size_t>(n) >= MainClass::FrameArr.size()) return nullptr;
    return &MainClass::FrameArr[n];
}

// Entries 2 to 4 of the row: the zoom. The frame (entry 1) is written only by a zoom and the arrows.
void writeZoomRow() {
    if (ResumeRow* r = resumeRow()) {
        r->IdNum = MainClass::IdNum;
        r->TopCount = MainClass::TopCount;
        r->DOWNPRESSED = MainClass::DOWNPRESSED;
    }
}

void writeFrameRow() {
    if (ResumeRow* r = resumeRow()) r->CurFrame = MainClass::CurFrame;
}

int completeEntry(int k) {
    const GlobeRef* r = record();
    if (!r || k < 0 || static_cast<size_t>(k) >= r->CompleteArr.size()) return 0;
    return r->CompleteArr[k];
}

ClipPtr hotspot(int k) { return MainClass::ZoomMC ? MainClass::ZoomMC->clip("m" + std::to_string(k)) : nullptr; }

void armHotspot(display::Clip& h) {
    h.buttonMode = true;
    h.addEventListener(display::EventType::Click, &MainClass::ZoomPressedFun);
}

void disarmHotspot(display::Clip& h) {
    h.buttonMode = false;
    h.removeEventListener(display::EventType::Click, &MainClass::ZoomPressedFun);
}

void clearDropTarget() {
    MainClass::HIT_MOVE_CLIP = nullptr;
    MainClass::HIT_PARENT_CLIP = nullptr;
    MainClass::HIT_ID = 0;
}

// Puts the zoomed hotspot back at its child index (clamped to the view's children).
void putBackAtIndex() {
    ClipPtr view = MainClass::ZoomMC;
    ClipPtr h = MainClass::MClip;
    if (!view || !h || h->parent() != view.get()) return;
    const int last = view->numChildren() - 1;
    view->setChildIndex(h.get(), std::clamp(MainClass::IdNum, 0, std::max(last, 0)));
}

// Steps shared by the Down arrow and a level's request: 1, 2, 3 of leaving the zoom.
void leaveZoomFirstSteps() {
    putBackAtIndex();
    MainClass::DOWNPRESSED = false;
    MainClass::IdNum = 0;
    MainClass::TopCount = 0;
    writeZoomRow();
    if (ClipPtr h = MainClass::MClip) h->gotoAndStop(1);
}

// The arrows: the same steps with the Right or the Left tables.
void arrowMove(const std::vector<std::vector<std::string>>& from, const std::vector<std::vector<std::string>>& to) {
    clearDropTarget();
    ClipPtr scene = MainClass::SceneClip;
    const int n = MainClass::levelNum();
    if (!scene || n == 0) return;
    const std::string label = scene->currentLabel();
    if (static_cast<size_t>(n) < from.size() && static_cast<size_t>(n) < to.size()) {
        const auto& rowFrom = from[n];
        const auto& rowTo = to[n];
        for (size_t i = 1; i < rowFrom.size() && i < rowTo.size(); ++i) {
            if (rowFrom[i] == label) {
                scene->gotoAndStop(rowTo[i]);
                break;
            }
        }
    }
    MainClass::CurFrame = scene->currentFrame();
    writeFrameRow();
    ResetClass::LEVELSInitCallFun();
}

}  // namespace

int MainClass::levelNum() {
    const int n = LevelClip ? LevelClip->prop("num") : 0;
    return n >= 1 && n <= 4 ? n : 0;
}

void MainClass::DisabledFunc() {
    if (display::Clip* doc = documentClip()) {
        doc->mouseEnabled = false;
        doc->mouseChildren = false;
    }
}

void MainClass::EnabledFunc() {
    ++InputReleaseCount;
    if (display::Clip* doc = documentClip()) {
        doc->mouseEnabled = true;
        doc->mouseChildren = true;
    }
}

void MainClass::ZoomCallFun(int first, int last) {
    ResetClass::ZOOMCHECKFUN();
    ClipPtr view = ZoomMC;
    if (!view) return;
    for (int k = first; k <= last; ++k) {
        if (ClipPtr h = hotspot(k)) {
            h->stop();
            h->gotoAndStop(1);
        }
    }
    if (TopCount != 0) {
        // A saved zoom names a hotspot of this view: show it zoomed again.
        display::ObjPtr found = view->getChildByName("m" + std::to_string(TopCount));
        MClip = std::dynamic_pointer_cast<display::Clip>(found);
        if (MClip) {
            MClip->stop();
            view->setChildIndex(MClip.get(), view->numChildren() - 1);
            MClip->gotoAndStop(2);
            ResetClass::LEVELSBTNFun();
            return;
        }
        // No such hotspot here: the row holds no zoom after all.
        DOWNPRESSED = false;
        IdNum = 0;
        TopCount = 0;
        writeZoomRow();
        ResetClass::LEVELSBTNFun();
    }
    for (int k = first; k <= last; ++k) {
        ClipPtr h = hotspot(k);
        if (!h) continue;
        h->tabEnabled = false;
        h->setProp("pid", k);
        h->stop();
        h->setProp("ind", view->getChildIndex(h.get()));
        if (h->currentFrame() == 1 && completeEntry(k) == 0) armHotspot(*h);
        else disarmHotspot(*h);
    }
}

void MainClass::ZoomPressedFun(Event& e) {
    auto* target = e.currentTarget ? e.currentTarget->asClip() : nullptr;
    if (!target) return;
    ClipPtr h = std::static_pointer_cast<display::Clip>(target->shared_from_this());
    MClip = h;
    disarmHotspot(*h);
    if (ZoomMC && h->parent() == ZoomMC.get()) ZoomMC->setChildIndex(h.get(), ZoomMC->numChildren() - 1);
    DOWNPRESSED = true;
    CurFrame = SceneClip ? SceneClip->currentFrame() : CurFrame;
    IdNum = h->prop("ind");
    TopCount = h->prop("pid");
    writeFrameRow();
    writeZoomRow();
    h->gotoAndStop(2);
    ResetClass::LEVELSBTNFun();
}

void MainClass::RightBtnFun(Event&) { arrowMove(RIGHTArr, RIGHTGOArr); }

void MainClass::LeftBtnFun(Event&) { arrowMove(LEFTArr, LEFTGOArr); }

void MainClass::UpBtnFun(Event&) {}

void MainClass::DownBtnFun(Event&) {
    if (DOWNPARENT_PRESSED && DOWNPARENT_CLIP) {
        ClipPtr nested = DOWNPARENT_CLIP;
        nested->gotoAndStop("a1");
        DOWNPARENT_CLIP = nullptr;
        DOWNPARENT_PRESSED = false;
        ResetClass::ResetVariableFun();
        return;
    }
    leaveZoomFirstSteps();
    ResetClass::LevelsObjCallFun();
    MClip = nullptr;
    clearDropTarget();
    ResetClass::ResetVariableFun();
    ResetClass::LEVELSFun();
}

void MainClass::ZoomResetFun() {
    leaveZoomFirstSteps();
    MClip = nullptr;
    clearDropTarget();
    ResetClass::LEVELSFun();
}
