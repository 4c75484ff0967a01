#pragma once
// The room engine tests' set-up: GameTest's fresh state, the fixture main timeline (strip, copy
// holder, MCClip) on the stage, and a level chosen and set up the way the shell does it (scene
// and level script added to MCClip). Input goes through the runtime at stage points.
#include <algorithm>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "display/Tween.h"
#include "fixture_room_level.h"

namespace roomtest {

using namespace display;

class RoomTest : public gametest::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        RoomLevel1::resetStatics();
        RoomLevel4::resetStatics();
        doc = roomLibrary().create("RoomMain");
        Runtime::get().stage().addChild(doc);
        doc->gotoAndStop(4);
        MainClass::MainMC = MainClass::FrameClip = doc;
        MainClass::MCClip = doc->clip("MCClip");
        MainClass::pannals = doc->clip("pannals");
        MainClass::called = doc->clip("called");
    }
    void TearDown() override {
        RoomLevel1::resetStatics();
        RoomLevel4::resetStatics();
        doc = nullptr;
        GameTest::TearDown();
    }

    // Chooses level n (1: RoomLevel1, 4: RoomLevel4) and sets it up as the shell does, from the
    // working copies of the resume row.
    void startLevel(int n, ResumeRow row = {}) {
        chooseLevel(n);
        LevelScript::registerLevel(n, n == 1 ? RoomLevel1::hooks() : RoomLevel4::hooks());
        MainClass::FrameArr[n] = row;
        MainClass::CurFrame = row.CurFrame;
        MainClass::IdNum = row.IdNum;
        MainClass::TopCount = row.TopCount;
        MainClass::DOWNPRESSED = row.DOWNPRESSED;
        MainClass::SceneClip = roomLibrary().create(n == 1 ? "RoomScene1" : "RoomScene7");
        MainClass::MCClip->addChild(MainClass::SceneClip);
        MainClass::currentClassClip = LevelScript::create(n, MainClass::SceneClip);
        MainClass::MCClip->addChild(MainClass::currentClassClip);
    }

    // ---- the scene ----
    ClipPtr scene() { return MainClass::SceneClip; }
    ClipPtr view(int v) { return scene()->clip("Clip" + std::to_string(v)); }
    ClipPtr hot(int v, int k) { return view(v)->clip("m" + std::to_string(k)); }
    ClipPtr inWind() { return scene()->clip("InWind"); }
    ObjPtr button(const std::string& name) { return scene()->child(name); }
    ClipPtr content() { return MainClass::ContentClip; }
    ClipPtr icon(int item) { return content()->clip("md" + std::to_string(item)); }
    ClipPtr holder() { return MainClass::CalledParentClip; }
    std::string iconCount(int item) { return icon(item)->text("stxt")->text(); }
    const ResumeRow& row(int n = 1) { return MainClass::FrameArr[n]; }
    bool frozen() { return !doc->mouseChildren; }

    // ---- a player's input ----
    static Point centre(const DisplayObject& o) {
        Rect b = o.stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    void tapAt(Point p) {
        Runtime::get().pointerDown(p.x, p.y);
        Runtime::get().pointerUp(p.x, p.y);
    }
    void tap(const ObjPtr& o) {
        ASSERT_TRUE(o);
        tapAt(centre(*o));
    }
    // Taps a loose item and lets its flight end.
    void pickUp(const ObjPtr& o) {
        tap(o);
        Runtime::get().advance(1200);
    }
    // Presses an icon, moves the finger to `to`, holds still for some frames, releases there.
    void dragTo(int item, Point to, double holdMs = 200) {
        const Point from = centre(*icon(item));
        Runtime& rt = Runtime::get();
        rt.pointerDown(from.x, from.y);
        rt.advance(1000.0 / 30);
        rt.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        rt.advance(1000.0 / 30);
        rt.pointerMove(to.x, to.y);
        rt.advance(holdMs);
        rt.pointerUp(to.x, to.y);
    }
    void dragOnto(int item, const ObjPtr& target) { dragTo(item, centre(*target)); }
    // The icon's press alone (opens a close-up, or starts a drag).
    void press(int item) {
        const Point p = centre(*icon(item));
        Runtime::get().pointerDown(p.x, p.y);
        Runtime::get().pointerUp(p.x, p.y);
    }

    std::vector<int> order(int n = 1) { return globeRef(n)->array; }

    // Items handed to level 1's strip as a level would (taken, in the order, laid out).
    static void give(const std::vector<int>& items) {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Globe4::ObjectTakeArr[*it] = 1;
            Globe4::array.insert(Globe4::array.begin(), *it);
        }
        MainClass::funloop();
    }

    ClipPtr doc;
};

}  // namespace roomtest
