// Level 4's 34 hotspots as one table: what each one takes, which flag records it, what it gives,
// and the kind of close-up that runs it. The closed state (the room picture) and the zoomed state
// (the close-up's labels) are built from the row; the puzzles' own steps are in Level7_Puzzles.cpp
// and the exit door's in Level7_End.cpp.
#include <string>
#include <vector>

#include "Globe/Globe7.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "display/Runtime.h"
#include "com/level4/Level7.h"
#include "com/puzzles/HotspotSteps.h"

using display::ClipPtr;
using namespace puzzles::steps;
using Step = std::pair<std::string, display::FrameCallback>;

namespace {

enum class Kind {
    Drop,      // a1 waits for the item, a2 records it (or only freezes), a3 offers the prizes
    TwoDrops,  // the same twice: a1/a2 the first item, a3/a4 the second, a5 the prizes
    Tapped,    // a1 waits for a tap on clickmc, a2 records it, a3 offers the prizes
    Lying,     // a1 offers what lies there
    DialLock,  // a1 opener, a2 the dials, a3 opening, a4 the prizes
    Switches,  // m14: a1 opener, a2 the switches, a3 opening, a4 the prize
    Pairs,     // m9: a1 opener, a2 waits for item 42, a3 the pictures, a4 opening, a5 the prize
    TwoItem,   // m19: a1 waits for items 30 and 27, a2 plays, a3 records
    Keypad,    // m22: a1 opener, a2 shut keypad, a3 keys, a4 opening, a5 the prize
    End,       // m34: the exit door
};

struct Row {
    Kind kind = Kind::Drop;
    int item = 0, flag = 0;     // the (first) item placed and its flag
    int item2 = 0, flag2 = 0;   // the second drop of TwoDrops
    bool flagAtEnd = false;     // the (last) drop's flag comes where its animation ends
    std::vector<int> prizes;    // items offered at the last label
    int pictureFlag = 0;        // the room picture shows "a2" once set; 0: no room picture
    int zoomOutGuard = 0;       // zooms out by itself the first time (m1, m10)
    int giveBackGuard = 0;      // gives item 4 back after its first use (m28)
    display::Handler tap = nullptr;  // Tapped: clickmc's handler
};

const Row& row(int k) {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r(35);
        auto drop = [&](int k, int item, int flag, std::vector<int> prizes) {
            r[k] = Row{Kind::Drop, item, flag, 0, 0, false, std::move(prizes), flag};
        };
        drop(1, 1, 1, {});
        r[1].zoomOutGuard = 2;
        drop(2, 21, 28, {22});
        drop(4, 25, 33, {27});
        drop(7, 17, 22, {19});
        drop(8, 33, 41, {34});
        drop(10, 2, 3, {});
        r[10].zoomOutGuard = 4;
        drop(11, 3, 6, {4});
        drop(12, 34, 42, {35});
        drop(13, 38, 48, {39});
        drop(16, 8, 11, {9});
        drop(18, 37, 46, {});
        r[18].flagAtEnd = true;
        drop(20, 22, 29, {23});
        drop(21, 41, 51, {42});
        drop(23, 39, 49, {40});
        drop(26, 20, 30, {24});
        drop(27, 29, 35, {30});
        drop(28, 4, 7, {8});
        r[28].giveBackGuard = 9;
        drop(32, 35, 43, {});
        r[32].flagAtEnd = true;
        drop(33, 40, 50, {41});
        r[6] = Row{Kind::TwoDrops, 26, 37, 32, 38, true, {}, 38};
        r[30] = Row{Kind::TwoDrops, 23, 31, 24, 32, false, {25}, 32};
        r[17] = Row{Kind::Tapped, 0, 5, 0, 0, false, {3}, 5};
        r[17].tap = &Level7::LEVEL7_FRAMEMC2_SUB17_M17_clickmcfun;
        r[31] = Row{Kind::Tapped, 0, 20, 0, 0, false, {16, 17}, 20};
        r[31].tap = &Level7::LEVEL7_FRAMEMC4_SUB31_M31_clickmcfun;
        r[5] = Row{Kind::Lying, 0, 0, 0, 0, false, {5, 6, 7}, 0};
        r[3] = Row{Kind::DialLock, 0, 36, 0, 0, false, {31}, 36};
        r[15] = Row{Kind::DialLock, 0, 19, 0, 0, false, {13, 14}, 19};
        r[24] = Row{Kind::DialLock, 0, 47, 0, 0, false, {38}, 47};
        r[25] = Row{Kind::DialLock, 0, 27, 0, 0, false, {20, 21}, 27};
        r[29] = Row{Kind::DialLock, 0, 13, 0, 0, false, {10}, 13};
        r[14] = Row{Kind::Switches, 0, 44, 0, 0, false, {36}, 44};
        r[9] = Row{Kind::Pairs, 42, 53, 0, 0, false, {43}, 53};  // 54: item 42 placed
        r[19] = Row{Kind::TwoItem, ResetClass::kTwoItemTargetId, 39, 0, 0, true, {}, 39};
        r[22] = Row{Kind::Keypad, 0, 40, 0, 0, false, {33}, 40};
        r[34] = Row{Kind::End, 43, 52, 0, 0, false, {}, 0};
        return r;
    }();
    return rows[k];
}

int viewOf(int k) { return k <= 11 ? 1 : k <= 22 ? 2 : k <= 28 ? 3 : 4; }

ClipPtr& closeup(int k) { return Level7::closeupClip[k]; }

void offerAll(const ClipPtr& c, const Row& r) {
    for (int item : r.prizes) offer(c, prizeName(item));
}

// ---- the steps of each kind ----

// A resting label that waits for item on the close-up's test clip hit, or, once flag is set,
// moves on to the label where that drop left the close-up.
Step waitStep(int k, const char* label, int doneFlag, int item, const char* hit, const char* done) {
    return {label, [=] {
                ClipPtr c = closeup(k);
                if (flag(doneFlag) == 1) return jump(c, done);
                jump(c, label);
                dropTarget(item, c, hit);
            }};
}

// The passing label right after a drop or a tap: the step is recorded (unless its flag comes at
// the animation's end) and input waits for the animation.
Step recordStep(const char* label, int recorded, bool record) {
    return {label, [=] {
                if (record) setFlag(recorded);
                freeze();
            }};
}

std::vector<Step> dropSteps(int k) {
    const Row& r = row(k);
    return {
        waitStep(k, "a1", r.flag, r.item, "hitMc", "a3"),
        recordStep("a2", r.flag, !r.flagAtEnd),
        {"a3", [k, &r] {
             ClipPtr c = closeup(k);
             release();
             jump(c, "a3");
             if (r.flagAtEnd) setFlag(r.flag);
             if (r.zoomOutGuard && flag(r.zoomOutGuard) == 0) {
                 setFlag(r.zoomOutGuard);
                 MainClass::ZoomResetFun();
                 return;
             }
             if (r.giveBackGuard) giveBack(4, 7, 8, r.giveBackGuard);
             offerAll(c, r);
         }},
    };
}

std::vector<Step> twoDropSteps(int k) {
    const Row& r = row(k);
    Step second = waitStep(k, "a3", r.flag2, r.item2, "hitMc1", "a5");
    return {
        waitStep(k, "a1", r.flag, r.item, "hitMc", "a3"),
        recordStep("a2", r.flag, true),
        {"a3", [wait = second.second] {
             release();
             wait();
         }},
        recordStep("a4", r.flag2, !r.flagAtEnd),
        {"a5", [k, &r] {
             ClipPtr c = closeup(k);
             if (r.flagAtEnd) setFlag(r.flag2);
             release();
             jump(c, "a5");
             offerAll(c, r);
         }},
    };
}

std::vector<Step> tappedSteps(int k) {
    const Row& r = row(k);
    return {
        {"a1", [k, &r] {
             ClipPtr c = closeup(k);
             if (flag(r.flag) == 1) return jump(c, "a3");
             jump(c, "a1");
             armTap(c, "clickmc", r.tap);
         }},
        recordStep("a2", r.flag, true),
        {"a3", [k, &r] {
             ClipPtr c = closeup(k);
             release();
             jump(c, "a3");
             offerAll(c, r);
         }},
    };
}

// The opener of a nested close-up on "a1" (progress first: a solved puzzle shows its end label).
Step openerStep(int k, const char* solvedLabel) {
    const Row& r = row(k);
    return {"a1", [k, &r, solvedLabel] {
                ClipPtr c = closeup(k);
                if (flag(r.flag) == 1) return jump(c, solvedLabel);
                jump(c, "a1");
                armTap(c, "clickmc", &openNested);
            }};
}

// The resting last label: input back, the prizes offered.
Step prizeStep(int k, const char* label) {
    return {label, [k, label] {
                ClipPtr c = closeup(k);
                jump(c, label);
                release();
                offerAll(c, row(k));
            }};
}

std::vector<Step> steps(int k) {
    const Row& r = row(k);
    switch (r.kind) {
        case Kind::Drop: return dropSteps(k);
        case Kind::TwoDrops: return twoDropSteps(k);
        case Kind::Tapped: return tappedSteps(k);
        case Kind::Lying:
            return {{"a1", [k] {
                         jump(closeup(k), "a1");
                         offerAll(closeup(k), row(k));
                     }}};
        case Kind::DialLock:
            return {openerStep(k, "a4"),
                    {"a2", [k] { Level7::dialLockFace(k); }},
                    {"a3", [&r] {
                         freeze();
                         setFlag(r.flag);
                     }},
                    prizeStep(k, "a4")};
        case Kind::Switches:
            return {openerStep(k, "a4"),
                    {"a2", [] { Level7::switchesFace(); }},
                    {"a3", [] { freeze(); }},
                    prizeStep(k, "a4")};
        case Kind::Pairs:
            return {openerStep(k, "a5"),
                    {"a2", [k] {
                         ClipPtr c = closeup(k);
                         if (flag(54) == 1) return jump(c, "a3");
                         jump(c, "a2");
                         freeze();
                         // Item 42's target comes 300 ms later; input comes back in any case.
                         std::weak_ptr<display::Clip> held = c;
                         display::Runtime::get().setTimeout(300, [held] {
                             release();
                             ClipPtr now = held.lock();
                             if (now && !now->detached() && now->onStage() && now->currentLabel() == "a2")
                                 dropTarget(42, now);
                         });
                     }},
                    {"a3", [k] {
                         ClipPtr c = closeup(k);
                         setFlag(54);
                         if (flag(53) == 1) return jump(c, "a5");
                         jump(c, "a3");
                         Level7::LEVEL7_FRAMEMC1_SUB9_M9_fruits_fun();
                     }},
                    recordStep("a4", 53, true),
                    {"a5", [k] {
                         ClipPtr c = closeup(k);
                         release();
                         jump(c, "a5");
                         offerAll(c, row(k));
                     }}};
        case Kind::TwoItem:
            return {{"a1", [k] {
                         ClipPtr c = closeup(k);
                         if (flag(39) == 1) return jump(c, "a3");
                         jump(c, "a1");
                         Level7::slotMarks(c);
                         dropTarget(ResetClass::kTwoItemTargetId, c);
                     }},
                    {"a2", [] { freeze(); }},
                    {"a3", [k] {
                         release();
                         jump(closeup(k), "a3");
                         setFlag(39);
                     }}};
        case Kind::Keypad:
            return {openerStep(k, "a5"),
                    {"a2", [k] {
                         ClipPtr c = closeup(k);
                         if (flag(38) == 1) return jump(c, "a3");
                         jump(c, "a2");  // the keypad stays shut: nothing to press
                     }},
                    {"a3", [k] {
                         ClipPtr c = closeup(k);
                         if (flag(40) == 1) return jump(c, "a5");
                         jump(c, "a3");
                         Level7::LEVEL7_FRAMEMC2_SUB22_M22_OrderFun();
                     }},
                    {"a4", [] {
                         closeNested();
                         freeze();
                     }},
                    prizeStep(k, "a5")};
        case Kind::End:
            return {waitStep(k, "a1", 52, 43, "hitMc", "a4"),
                    recordStep("a2", 52, true),
                    {"a3", &Level7::LEVEL7_FRAMEMC4_SUB34FUN_2_3},
                    {"a4", &Level7::LEVEL7_FRAMEMC4_SUB34FUN_2_4}};
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------- hooking

void Level7::hookHotspot(int k) {
    ClipPtr view = viewClip(LevelMC7, viewOf(k));
    // The handle first: wiring runs the callback of the frame the hotspot shows.
    hotspotClip[k] = view ? view->clip("m" + std::to_string(k)) : nullptr;
    display::wire(hotspotClip[k], {{"a1", [k] { closedState(k); }}, {"a2", [k] { zoomedState(k); }}});
}

void Level7::LEVEL7_M1Fun() { hookHotspot(1); }
void Level7::LEVEL7_M2Fun() { hookHotspot(2); }
void Level7::LEVEL7_M3Fun() { hookHotspot(3); }
void Level7::LEVEL7_M4Fun() { hookHotspot(4); }
void Level7::LEVEL7_M5Fun() { hookHotspot(5); }
void Level7::LEVEL7_M6Fun() { hookHotspot(6); }
void Level7::LEVEL7_M7Fun() { hookHotspot(7); }
void Level7::LEVEL7_M8Fun() { hookHotspot(8); }
void Level7::LEVEL7_M9Fun() { hookHotspot(9); }
void Level7::LEVEL7_M10Fun() { hookHotspot(10); }
void Level7::LEVEL7_M11Fun() { hookHotspot(11); }
void Level7::LEVEL7_M12Fun() { hookHotspot(12); }
void Level7::LEVEL7_M13Fun() { hookHotspot(13); }
void Level7::LEVEL7_M14Fun() { hookHotspot(14); }
void Level7::LEVEL7_M15Fun() { hookHotspot(15); }
void Level7::LEVEL7_M16Fun() { hookHotspot(16); }
void Level7::LEVEL7_M17Fun() { hookHotspot(17); }
void Level7::LEVEL7_M18Fun() { hookHotspot(18); }
void Level7::LEVEL7_M19Fun() { hookHotspot(19); }
void Level7::LEVEL7_M20Fun() { hookHotspot(20); }
void Level7::LEVEL7_M21Fun() { hookHotspot(21); }
void Level7::LEVEL7_M22Fun() { hookHotspot(22); }
void Level7::LEVEL7_M23Fun() { hookHotspot(23); }
void Level7::LEVEL7_M24Fun() { hookHotspot(24); }
void Level7::LEVEL7_M25Fun() { hookHotspot(25); }
void Level7::LEVEL7_M26Fun() { hookHotspot(26); }
void Level7::LEVEL7_M27Fun() { hookHotspot(27); }
void Level7::LEVEL7_M28Fun() { hookHotspot(28); }
void Level7::LEVEL7_M29Fun() { hookHotspot(29); }
void Level7::LEVEL7_M30Fun() { hookHotspot(30); }
void Level7::LEVEL7_M31Fun() { hookHotspot(31); }
void Level7::LEVEL7_M32Fun() { hookHotspot(32); }
void Level7::LEVEL7_M33Fun() { hookHotspot(33); }
void Level7::LEVEL7_M34Fun() { hookHotspot(34); }

// ---------------------------------------------------------------- closed and zoomed states

void Level7::closedState(int k) {
    ClipPtr h = hotspotClip[k];
    jump(h, "a1");
    const Row& r = row(k);
    if (!h || r.pictureFlag == 0) return;  // m5 and m34 have no room picture
    ClipPtr pic = h->clip("m" + std::to_string(k) + "_2");
    if (r.kind == Kind::TwoDrops && r.flagAtEnd) {  // m6: three states
        jump(pic, flag(r.flag2) == 1 ? "a3" : flag(r.flag) == 1 ? "a2" : "a1");
        return;
    }
    if (flag(r.pictureFlag) != 1) {
        jump(pic, "a1");
        if (r.kind == Kind::TwoItem) slotMarks(pic);
        return;
    }
    jump(pic, "a2");
    if (k == 1) {  // item 2 lies in the room picture and is picked up there
        offer(pic, prizeName(2));
        return;
    }
    for (int item : r.prizes) hideTaken(pic, prizeName(item));
}

void Level7::zoomedState(int k) {
    ClipPtr h = hotspotClip[k];
    if (!h) return;
    h->gotoAndStop("a2");
    closeupClip[k] = h->clip("m" + std::to_string(k) + "_1");
    if (k == 19) LEVEL7_FRAMEMC2_SUB19_M19 = closeupClip[k];
    display::wire(closeupClip[k], steps(k));
}

// ---------------------------------------------------------------- tapped-open close-ups

void Level7::LEVEL7_FRAMEMC2_SUB17_M17_clickmcfun(Event& e) {
    unhook(e.currentTarget, &LEVEL7_FRAMEMC2_SUB17_M17_clickmcfun);
    if (ClipPtr c = closeupClip[17]) c->gotoAndPlay("a2");
}

void Level7::LEVEL7_FRAMEMC4_SUB31_M31_clickmcfun(Event& e) {
    setFlag(20);  // the chest counts as opened from the tap on
    unhook(e.currentTarget, &LEVEL7_FRAMEMC4_SUB31_M31_clickmcfun);
    if (ClipPtr c = closeupClip[31]) c->gotoAndPlay("a2");
}
