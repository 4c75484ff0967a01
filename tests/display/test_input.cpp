// Touch input: targets, covering, bubbling, the input freeze; object hit tests; keys.
#include "TestScene.h"

using namespace fdtest;

namespace {

// These tests drive touches, keys and lifecycle calls through the runtime and check what reaches a
// small display tree. Handlers append a line to the shared gLog, so one comparison covers which
// listeners ran, on which object and in what order. The fixture builds the tree afresh and clears
// the log in SetUp. Other tests skip events and ask for the touch target, the bounds or the hit
// tests directly.
std::vector<std::string> gLog;
// The object whose listener runs stands before the "<", the event's target after it: "down
// root<btn" is a press on btn seen at root.
void logDown(Event& e) { gLog.push_back("down " + e.currentTarget->name + "<" + e.target->name); }
void logUp(Event& e) { gLog.push_back("up " + e.currentTarget->name + "<" + e.target->name); }
void logClick(Event& e) { gLog.push_back("click " + e.currentTarget->name + "<" + e.target->name); }
void stopHere(Event& e) { e.stopPropagation(); }
// Cancelling the default is what makes keyDown return true in the key test; without a listener it
// returns false.
void prevent(Event& e) {
    gLog.push_back("key " + std::to_string(e.keyCode));
    e.preventDefault();
}
void logActivate(Event&) { gLog.push_back("activate"); }
void logDeactivate(Event&) { gLog.push_back("deactivate"); }

ObjPtr shape(Drawing d, const std::string& name = "") {
    auto s = std::make_shared<Shape>(std::move(d));
    s->name = name;
    return s;
}

// stage > root > { btn (art 100..200) with a text "lbl", panel (art 150..300) }
class Input : public RuntimeTest {
public:
    // The log is global, so it is cleared here or entries would carry over between tests. Panel is
    // added after btn and therefore lies above it where their artwork overlaps, at 150..200 both
    // ways.
    void SetUp() override {
        RuntimeTest::SetUp();
        gLog.clear();
        root = std::make_shared<Clip>();
        root->name = "root";
        btn = std::make_shared<Clip>();
        btn->name = "btn";
        btn->x = 100;
        btn->y = 100;
        btn->addChild(shape(box(0, 0, 100, 100)));
        TextSpec style;
        style.text = "Play";
        style.w = 40;
        style.h = 20;
        lbl = std::make_shared<TextField>(style);
        lbl->name = "lbl";
        // With btn at 100, 100 the label's 40 by 20 box covers stage x 110..150, y 110..130. So
        // 115, 115 touches the label, while 120, 180 touches only the button's artwork.
        lbl->x = 10;
        lbl->y = 10;
        btn->addChild(lbl);
        panel = std::make_shared<Clip>();
        panel->name = "panel";
        panel->addChild(shape(box(150, 150, 150, 150)));
        stage().addChild(root);
        root->addChild(btn);
        root->addChild(panel);
    }
    // No move comes between press and release, so both meet the same target and a click can
    // follow, unless a handler changes the tree in between.
    void tap(double x, double y) {
        rt().pointerDown(x, y);
        rt().pointerUp(x, y);
    }
    std::string targetName(double x, double y) { return rt().touchTarget(x, y)->name; }

public:
    ClipPtr root, btn, panel;
    TextPtr lbl;
};

TEST_F(Input, TargetCases) {
    struct Case {
        const char* what;
        std::function<void(Input&)> setup;
        double x, y;
        const char* target;
    };
    // The tree is rebuilt for each case, so a setup takes the fixture as its argument and reads
    // the current members instead of capturing objects that will be replaced.
    const Case cases[] = {
        {"artwork of a clip", [](Input&) {}, 120, 180, "btn"},
        {"nothing drawn there", [](Input&) {}, 50, 50, "stage"},
        {"a text field takes its box", [](Input&) {}, 115, 115, "lbl"},
        {"a panel above covers the button", [](Input&) {}, 170, 170, "panel"},
        {"an invisible panel is skipped", [](Input& t) { t.panel->visible = false; }, 170, 170, "btn"},
        {"a transparent panel still covers", [](Input& t) { t.panel->alpha = 0; }, 170, 170, "panel"},
        {"a panel that is not mouse-enabled passes up, not down", [](Input& t) { t.panel->mouseEnabled = false; },
         170, 170, "root"},
        {"children shut off: the button takes its text's touches",
         [](Input& t) { t.btn->mouseChildren = false; }, 115, 115, "btn"},
        {"children shut off and not enabled: up to the parent",
         [](Input& t) {
             // With both flags off, neither the label nor the button can be the target, and the
             // touch passes to root.
             t.btn->mouseChildren = false;
             t.btn->mouseEnabled = false;
         },
         115, 115, "root"},
        {"the freeze leaves only the stage", [](Input& t) {
             // Both flags are needed: with mouseChildren alone switched off, root itself would
             // take its children's touches, as btn does in an earlier case.
             t.root->mouseEnabled = false;
             t.root->mouseChildren = false;
         },
         120, 180, "stage"},
        {"outside a mask is not hit", [](Input& t) { t.btn->mask = Rect{0, 0, 50, 50}; }, 180, 120, "stage"},
        {"inside a mask is hit", [](Input& t) { t.btn->mask = Rect{0, 0, 50, 50}; }, 140, 140, "btn"},
        {"scaled and moved artwork", [](Input& t) {
             // The artwork now spans x 400..600, so stage 590, 190 is 95, 90 in the button's own
             // units: just inside, and only because of the scale.
             t.btn->scaleX = 2;
             t.btn->x = 400;
         },
         590, 190, "btn"},
        {"rotated artwork", [](Input& t) {
             // A local point x, y lands on stage 100 - y, 100 + x, so the touch at 20, 180 is
             // local 80, 80.
             t.btn->rotation = 90;  // the box now spans x 0..100, y 100..200
         },
         20, 180, "btn"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The framework has already run SetUp once before the body and runs TearDown after it, so
        // the pair is called in this order to keep them balanced.
        TearDown();
        SetUp();
        tc.setup(*this);
        EXPECT_EQ(targetName(tc.x, tc.y), tc.target);
    }
}

TEST_F(Input, PressReleaseAndClickBubbleToTheStage) {
    btn->addEventListener(EventType::MouseDown, logDown);
    root->addEventListener(EventType::MouseDown, logDown);
    stage().addEventListener(EventType::MouseDown, logDown);
    btn->addEventListener(EventType::MouseUp, logUp);
    stage().addEventListener(EventType::MouseUp, logUp);
    root->addEventListener(EventType::Click, logClick);
    tap(120, 180);
    // The release is logged before the click, and each event climbs from btn upwards. Root has no
    // MouseUp listener, hence no "up root" entry.
    EXPECT_EQ(gLog, (std::vector<std::string>{"down btn<btn", "down root<btn", "down stage<btn", "up btn<btn",
                                              "up stage<btn", "click root<btn"}));
}

TEST_F(Input, StopPropagationEndsTheBubbling) {
    btn->addEventListener(EventType::Click, stopHere);
    btn->addEventListener(EventType::Click, logClick);
    root->addEventListener(EventType::Click, logClick);
    tap(120, 180);
    // Stopping holds back the ancestors only: the second listener on btn itself still runs, though
    // it was added after the one that stops.
    EXPECT_EQ(gLog, std::vector<std::string>{"click btn<btn"});
}

TEST_F(Input, CoveredButtonGetsNoClick) {
    btn->addEventListener(EventType::Click, logClick);
    panel->addEventListener(EventType::Click, logClick);
    tap(170, 170);
    EXPECT_EQ(gLog, std::vector<std::string>{"click panel<panel"});
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameTarget) {
    btn->addEventListener(EventType::Click, logClick);
    stage().addEventListener(EventType::Click, logClick);
    rt().pointerDown(120, 180);
    // Nothing is drawn at 60, 60, so the release falls on the stage. Even the stage, an ancestor
    // of btn, gets no click.
    rt().pointerMove(60, 60);
    rt().pointerUp(60, 60);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(Input, FreezeIsASwitchAndTheStageStillSeesReleases) {
    btn->addEventListener(EventType::Click, logClick);
    stage().addEventListener(EventType::MouseUp, logUp);
    auto freeze = [&] {
        root->mouseEnabled = false;
        root->mouseChildren = false;
    };
    auto release = [&] {
        root->mouseEnabled = true;
        root->mouseChildren = true;
    };
    freeze();
    freeze();
    tap(120, 180);
    // While frozen the stage is itself the target, so its listener still sees the release, but btn
    // gets no click.
    EXPECT_EQ(gLog, std::vector<std::string>{"up stage<stage"});
    gLog.clear();
    release();  // one release lifts any number of freezes
    tap(120, 180);
    EXPECT_EQ(gLog, (std::vector<std::string>{"up stage<btn", "click btn<btn"}));
}

// Takes the target out of the tree while its event is still being dispatched; an object that is
// already detached is left alone.
void removeTarget(Event& e) {
    if (e.target->parent()) e.target->parent()->removeChild(e.target);
    gLog.push_back("removed");
}

TEST_F(Input, HandlerMayRemoveTheClickedObject) {
    btn->addEventListener(EventType::MouseUp, removeTarget);
    btn->addEventListener(EventType::Click, logClick);
    root->addEventListener(EventType::MouseUp, logUp);
    // Kept only to look the object up by address afterwards, when the object itself may be gone.
    Clip* raw = btn.get();
    // Drops the fixture's share, so that the removal in the handler also ends the tree's. Root's
    // listener still reads the target's name after that, which needs the dispatch to keep the
    // object alive.
    btn.reset();
    rt().pointerDown(120, 180);
    rt().pointerUp(120, 180);
    // The release still bubbles along the path it started on; no click on a removed object.
    EXPECT_EQ(gLog, (std::vector<std::string>{"removed", "up root<btn"}));
    EXPECT_EQ(root->getChildIndex(raw), -1);
}

TEST_F(Input, PointerPositionInStageUnits) {
    rt().pointerDown(10, 20);
    EXPECT_EQ(stage().mouseX, 10);
    EXPECT_EQ(stage().mouseY, 20);
    rt().pointerMove(300.5, 400);
    EXPECT_EQ(stage().mouseX, 300.5);
    EXPECT_EQ(stage().mouseY, 400);
    rt().pointerUp(5, 6);
    // A release moves the recorded position too, without a pointerMove before it.
    EXPECT_EQ(stage().mouseX, 5);
}

TEST_F(Input, HitTestObjectUsesStageBoundsWhateverTheVisibility) {
    auto probe = std::make_shared<Clip>();
    probe->addChild(shape(box(0, 0, 10, 10)));
    probe->visible = false;
    probe->alpha = 0;
    struct Case {
        const char* what;
        double x, y;
        bool onStage;
        bool hit;
    };
    // The button spans 100..200 and the probe is 10 units square. At x 200 the two share just an
    // edge, which is no overlap. The last case repeats the first one's position, so only being off
    // the stage makes it miss.
    const Case cases[] = {
        {"overlapping the button", 190, 190, true, true},
        {"just beside it", 201, 90, true, false},
        {"touching edge only", 200, 100, true, false},
        {"off the stage", 190, 190, false, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The probe is shared by the cases, so it is detached first; otherwise the off-stage case
        // would still find it under root.
        if (probe->parent()) probe->parent()->removeChild(probe.get());
        probe->x = tc.x;
        probe->y = tc.y;
        if (tc.onStage) root->addChild(probe);
        EXPECT_EQ(probe->hitTestObject(*btn), tc.hit);
        EXPECT_EQ(btn->hitTestObject(*probe), tc.hit);
    }
}

TEST_F(Input, StageBoundsIncludeDescendantsAndTransforms) {
    auto inner = std::make_shared<Clip>();
    inner->x = 50;
    inner->scaleX = 2;
    inner->addChild(shape(box(0, 0, 10, 10)));
    inner->visible = false;
    btn->addChild(inner);
    // Inner covers 50..70 in the button, within its artwork, so the bounds stay 100 by 100.
    Rect b = btn->stageBounds();
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.y, 100);
    EXPECT_EQ(b.w, 100);
    EXPECT_EQ(b.h, 100);
    inner->x = 150;  // now reaches x 150 + 20 inside the button
    b = btn->stageBounds();
    EXPECT_EQ(b.right(), 270);
    // Local bounds leave out the button's own position: 170 here against 270 on the stage.
    Rect local = btn->localBounds();
    EXPECT_EQ(local.right(), 170);
    EXPECT_TRUE(std::make_shared<Clip>()->stageBounds().empty());
}

TEST_F(Input, ShapesHitByTheirDrawing) {
    // For an ellipse x, y is the centre and w, h are the radii, so this one spans x 360..440, y
    // 380..420. At 436, 417 the sum (36/40)² + (17/20)² is about 1.53, above 1 and so outside; at
    // 438, 400 it is about 0.90.
    Primitive e;
    e.kind = Primitive::Kind::Ellipse;
    e.x = 400;
    e.y = 400;
    e.w = 40;
    e.h = 20;
    e.fill.kind = Fill::Kind::Solid;
    Drawing d;
    d.prims.push_back(e);
    auto s = std::make_shared<Shape>(d);
    stage().addChild(s);
    EXPECT_TRUE(s->hitTestPoint(400, 400));
    EXPECT_TRUE(s->hitTestPoint(438, 400));
    EXPECT_FALSE(s->hitTestPoint(436, 417));  // inside the box, outside the ellipse
    EXPECT_EQ(rt().touchTarget(436, 417), &stage());
    EXPECT_EQ(rt().touchTarget(400, 400), &stage());  // a shape is not a target: its parent is
}

TEST_F(Input, KeysAndLifecycleGoToTheStage) {
    // No listener is attached yet, so this key leaves nothing in the log and the expected list
    // starts with the second one.
    EXPECT_FALSE(rt().keyDown(KeyBack));
    stage().addEventListener(EventType::KeyDown, prevent);
    stage().addEventListener(EventType::Activate, logActivate);
    stage().addEventListener(EventType::Deactivate, logDeactivate);
    EXPECT_TRUE(rt().keyDown(KeyMenu));
    rt().deactivate();
    rt().activate();
    EXPECT_EQ(gLog, (std::vector<std::string>{"key 2", "deactivate", "activate"}));
}

}  // namespace
