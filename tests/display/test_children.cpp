// Children placed on frame spans, handles to removed clips, tree edits and stage events.
#include "TestScene.h"

using namespace fdtest;

namespace {

class Children : public RuntimeTest {
public:
    void SetUp() override {
        // Has to come first: it resets the runtime, and the parent is put on the stage afterwards.
        RuntimeTest::SetUp();
        lib.add("k", 3, {{"a1", 1}, {"a2", 2}}, true);
        auto& p = lib.add("p", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}}, true);
        // Spans include both ends: a is on frames 1 and 2, b on 2 to 4, c on all four. The order
        // of this list is the depth order that the tests compare against.
        p.children.push_back(symbolAt("a", "k", 1, 2, 5, 6));
        p.children.push_back(symbolAt("b", "k", 2, 4));
        p.children.push_back(symbolAt("c", "k", 1, 4));
        // Made after the placements are in, so frame 1 already has its children a and c.
        parent = lib.make("p");
        parent->name = "p";
        stage().addChild(parent);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const ObjPtr& o : parent->children()) out.push_back(o->name);
        return out;
    }
    // Declared before parent so that it is destroyed after it, since the clip was given a plain
    // pointer to the library.
    MemLibrary lib;
    ClipPtr parent;
};

// On the step from 1 to 2, b arrives between a and c although c is already there, so a new child
// goes to its authored depth and not to the end. Jumping back works the same way: from 4 to 1, b
// goes and a returns below c.
TEST_F(Children, SpansCreateAndRemoveChildrenInDepthOrder) {
    const std::pair<int, std::vector<std::string>> steps[] = {
        {1, {"a", "c"}}, {2, {"a", "b", "c"}}, {3, {"b", "c"}}, {4, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b", "c"}},
    };
    for (const auto& [frame, expected] : steps) {
        parent->gotoAndStop(frame);
        EXPECT_EQ(names(), expected) << "frame " << frame;
    }
}

TEST_F(Children, StayingInTheSpanKeepsTheInstanceWithCodeChanges) {
    ClipPtr a = parent->clip("a");
    ClipPtr c = parent->clip("c");
    a->x = 50;
    a->gotoAndStop(3);
    a->setProp("num", 7);
    int cb = 0;
    a->addFrameScript(1, [&] { ++cb; });
    // Frame 2 is still in a's span of 1 to 2, so the instance and its changes stay.
    parent->gotoAndStop(2);
    EXPECT_EQ(parent->clip("a"), a);
    EXPECT_EQ(a->x, 50);
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_EQ(a->prop("num"), 7);

    parent->gotoAndStop(3);  // leaves a's span
    EXPECT_TRUE(a->detached());
    parent->gotoAndStop(1);  // enters it again: a fresh instance in its authored state
    ClipPtr fresh = parent->clip("a");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->x, 5);
    EXPECT_EQ(fresh->y, 6);
    EXPECT_EQ(fresh->currentFrame(), 1);
    // A property that was never set on this instance compares equal to 0.
    EXPECT_EQ(fresh->prop("num"), 0);
    // Leaves frame 1 and comes back to it, which would run the script if the new instance had
    // inherited it.
    fresh->gotoAndStop(2);
    fresh->gotoAndStop(1);
    EXPECT_EQ(cb, 0);  // callbacks belonged to the old instance
    EXPECT_EQ(parent->clip("c"), c);  // spans every frame: never replaced
}

TEST_F(Children, CodeAddedChildrenKeepTheirPlace) {
    auto extra = std::make_shared<Clip>();
    extra->name = "x";
    // Goes on top, after a and c. When b arrives on frame 2 it still lands between them, giving a,
    // b, c, x. x has no span, so the jumps don't remove it.
    parent->addChild(extra);
    const std::pair<int, std::vector<std::string>> steps[] = {
        {2, {"a", "b", "c", "x"}}, {3, {"b", "c", "x"}}, {1, {"a", "c", "x"}},
    };
    for (const auto& [frame, expected] : steps) {
        parent->gotoAndStop(frame);
        EXPECT_EQ(names(), expected) << "frame " << frame;
    }
    EXPECT_EQ(parent->clip("x"), extra);
}

TEST_F(Children, PlacedChildRemovedByCodeComesBackOnlyOnReenteringItsSpan) {
    // The temporary handle lives until the end of the statement, so the raw pointer is valid
    // during the call.
    parent->removeChild(parent->getChildByName("a").get());
    // Frames 1 and 2 are both in a's span, so this step doesn't create it again; going out to 3
    // and back does.
    parent->gotoAndStop(2);
    EXPECT_EQ(parent->getChildByName("a"), nullptr);
    parent->gotoAndStop(3);
    parent->gotoAndStop(2);
    EXPECT_NE(parent->getChildByName("a"), nullptr);
}

TEST_F(Children, HandlesToRemovedClipsAreHarmless) {
    struct Case {
        const char* what;
        std::function<ClipPtr(Children&)> remove;  // returns the stale handle
    };
    const Case cases[] = {
        {"removed by code", [](Children& t) {
             ClipPtr a = t.parent->clip("a");
             t.parent->removeChild(a.get());
             return a;
         }},
        {"removed by the timeline", [](Children& t) {
             ClipPtr a = t.parent->clip("a");
             t.parent->gotoAndStop(3);
             return a;
         }},
        {"ancestor removed", [](Children& t) {
             ClipPtr a = t.parent->clip("a");
             t.stage().removeChild(t.parent.get());
             return a;
         }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        // googletest calls these once per test, so the loop renews the scene by hand for each
        // case. TearDown also checks that the case before left no strict reports.
        TearDown();
        SetUp();
        // c is on every frame of the parent, so it outlasts the first two removals; in the third
        // it leaves the stage together with a.
        ClipPtr probe = parent->clip("c");
        int ran = 0;
        ClipPtr a = parent->clip("a");
        // Would run on gotoAndStop(2) below if the stale clip still had a working timeline.
        a->addFrameScript(2, [&] { ++ran; });
        a->play();  // a removed clip does not play, whatever it did before
        ClipPtr stale = tc.remove(*this);
        EXPECT_TRUE(stale->detached());
        EXPECT_FALSE(stale->isPlaying());
        EXPECT_EQ(stale->currentFrame(), 0);
        EXPECT_EQ(stale->totalFrames(), 0);
        EXPECT_EQ(stale->currentLabel(), "");
        EXPECT_EQ(stale->frameOfLabel("a2"), 0);
        stale->gotoAndStop(2);
        stale->gotoAndPlay("a2");
        stale->nextFrame();
        stale->wire({{"a1", [&] { ++ran; }}});
        // The timer holds its own copy of the handle, so the object is still alive when it fires,
        // at 300 of the 400 ms advanced next.
        rt().setTimeout(300, [stale] { stale->gotoAndPlay(2); });
        rt().advance(400);
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(stale->onStage());
        // Tested both ways round, since the stale clip can be either the object asked or the
        // argument.
        EXPECT_FALSE(stale->hitTestObject(*probe));
        EXPECT_FALSE(probe->hitTestObject(*stale));
        EXPECT_NE(rt().touchTarget(1, 1), stale.get());
    }
}

TEST_F(Children, ReaddedClipWorksAgain) {
    ClipPtr a = parent->clip("a");
    parent->removeChild(a.get());
    // The new parent needn't be the one whose timeline placed the clip.
    stage().addChild(a);
    EXPECT_FALSE(a->detached());
    a->gotoAndStop(2);
    EXPECT_EQ(a->currentFrame(), 2);
}

TEST_F(Children, PlacementPropertiesAreApplied) {
    auto& s = lib.add("s", 1);
    s.mask = Rect{0, 0, 10, 10};
    auto& q = lib.add("q", 1);
    Placement p = symbolAt("inst", "s", 1, 1, 3, 4);
    p.scaleX = 2;
    p.scaleY = 0.5;
    p.rotation = 90;
    p.alpha = 0.25;
    p.visible = false;
    p.mouseEnabled = false;
    p.filters.push_back(GlowFilter{});
    q.children.push_back(p);
    // from and to keep their defaults, which put the text on frame 1.
    Placement t;
    t.name = "label";
    t.text = TextSpec{"479", 80, 20};
    q.children.push_back(t);
    q.children.push_back(drawingAt("art", box(0, 0, 5, 5), 1, 1));
    // This clip is never put on the stage: the placements are applied when it is made.
    ClipPtr c = lib.make("q");
    ClipPtr inst = c->clip("inst");
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->x, 3);
    EXPECT_EQ(inst->y, 4);
    EXPECT_EQ(inst->scaleX, 2);
    EXPECT_EQ(inst->scaleY, 0.5);
    EXPECT_EQ(inst->rotation, 90);
    EXPECT_EQ(inst->alpha, 0.25);
    EXPECT_FALSE(inst->visible);
    EXPECT_FALSE(inst->mouseEnabled);
    EXPECT_EQ(inst->filters.size(), 1u);
    ASSERT_TRUE(inst->mask.has_value());
    EXPECT_EQ(inst->mask->w, 10);
    TextPtr label = c->text("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "479");
    EXPECT_NE(dynamic_cast<Shape*>(c->child("art").get()), nullptr);
}

TEST_F(Children, StrictLookupsReportMissingNamesWithThePath) {
    auto doc = std::make_shared<Clip>();
    doc->name = "root";
    stage().addChild(doc);
    // Moves parent from the stage to doc, which is why the reported path is root.p. The stage
    // itself isn't part of the path.
    doc->addChild(parent);
    EXPECT_EQ(parent->child("m3"), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "root.p: no child 'm3'");
    EXPECT_EQ(parent->text("a"), nullptr);  // there, but not a text field
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(parent->getChildByName("m3"), nullptr);  // the plain lookup stays quiet
    EXPECT_EQ(reports.size(), 2u);
    rt().setStrict(false);
    EXPECT_EQ(parent->clip("m3"), nullptr);
    EXPECT_EQ(reports.size(), 2u);
    // These reports were expected, and left in the list they would fail TearDown. Strict mode is
    // off by now, but SetUp turns it on again for the next test.
    reports.clear();
}

TEST_F(Children, UnknownSymbolOfAPlacementIsReported) {
    auto& bad = lib.add("bad", 1);
    // lib has no symbol called nowhere, so making the clip leaves this child out and reports the
    // symbol's name.
    bad.children.push_back(symbolAt("ghost", "nowhere", 1, 1));
    ClipPtr c = lib.make("bad");
    EXPECT_EQ(c->numChildren(), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("nowhere"), std::string::npos);
    reports.clear();
}

// The listeners are plain functions and can't capture the test's local vector, so they reach it
// through this pointer. It must be set before one of them can run.
std::vector<std::string>* gEvents = nullptr;
void onAdded(Event& e) { gEvents->push_back("added " + e.currentTarget->name); }
void onRemoved(Event& e) { gEvents->push_back("removed " + e.currentTarget->name); }

TEST_F(Children, StageEventsAreSentInsideTheAddAndRemoveCalls) {
    std::vector<std::string> events;
    gEvents = &events;
    auto outer = std::make_shared<Clip>();
    outer->name = "outer";
    auto inner = std::make_shared<Clip>();
    inner->name = "inner";
    outer->addChild(inner);
    outer->addEventListener(EventType::AddedToStage, onAdded);
    outer->addEventListener(EventType::AddedToStage, onAdded);  // attached once
    inner->addEventListener(EventType::AddedToStage, onAdded);
    inner->addEventListener(EventType::RemovedFromStage, onRemoved);

    auto offStage = std::make_shared<Clip>();
    offStage->addChild(outer);
    EXPECT_TRUE(events.empty());  // not on the stage yet
    stage().addChild(offStage);
    // The parent comes before its child, and outer appears once in spite of two registrations. The
    // list is read right after addChild without advancing the runtime, so the events were sent
    // during the call.
    EXPECT_EQ(events, (std::vector<std::string>{"added outer", "added inner"}));
    events.clear();
    offStage->removeChild(outer.get());
    // outer has left the stage too, but has no listener for that event.
    EXPECT_EQ(events, std::vector<std::string>{"removed inner"});
    // events is about to go out of scope, and the pointer must not outlast it.
    gEvents = nullptr;
}

TEST_F(Children, ChildOrderOperationsClamp) {
    auto holder = std::make_shared<Clip>();
    ObjPtr objs[3];
    for (int i = 0; i < 3; ++i) {
        objs[i] = std::make_shared<Clip>();
        objs[i]->name = std::string(1, static_cast<char>('a' + i));
        holder->addChild(objs[i]);
    }
    // Valid indexes are 0 to 2 here, so 99 becomes 2 and -4 below becomes 0.
    holder->setChildIndex(objs[0].get(), 99);  // raise to the top
    EXPECT_EQ(holder->getChildIndex(objs[0].get()), 2);
    holder->setChildIndex(objs[0].get(), -4);
    EXPECT_EQ(holder->getChildIndex(objs[0].get()), 0);
    auto d = std::make_shared<Clip>();
    // With three children the last insert position is 3, so 50 appends.
    holder->addChildAt(d, 50);
    EXPECT_EQ(holder->getChildIndex(d.get()), 3);
    auto other = std::make_shared<Clip>();
    other->addChild(objs[1]);  // moves it
    // Four children less the one that moved.
    EXPECT_EQ(holder->numChildren(), 3);
    EXPECT_EQ(objs[1]->parent(), other.get());
    // Reading out of range gives null instead of clamping.
    EXPECT_EQ(holder->getChildAt(7), nullptr);
    EXPECT_TRUE(holder->contains(holder.get()));
    EXPECT_FALSE(holder->contains(objs[1].get()));
    holder->addChild(holder);  // would be a cycle: ignored
    EXPECT_EQ(holder->parent(), nullptr);
}

}  // namespace
