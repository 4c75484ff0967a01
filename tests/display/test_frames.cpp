// Frame callbacks, moves, wiring and the frame loop of timeline clips.
#include "TestScene.h"

using namespace fdtest;

namespace {

// Drives timeline clips through moves, callbacks and frame ticks, and checks which callbacks run,
// how often and in what order. A test defines symbols in a MemLibrary, makes clips from them and
// attaches callbacks by frame number or label. It then moves a clip directly or calls runFrame,
// which advances the playing clips on the stage. A callback runs inside the move that enters its
// frame, so it can move, rewire or even remove its own clip before that move returns. Attaching to
// the frame now shown runs the callback at once, while wire attaches a whole set first and then
// runs the shown frame's callback.
struct MoveCase {
    const char* what;
    int start;                         // frame shown (stopped) before the action
    std::function<void(Clip&)> action;
    std::vector<int> ran;              // callbacks that ran, by frame
    int frame;
    bool playing;
};

class FrameCallbacks : public RuntimeTest {};

TEST_F(FrameCallbacks, EnteringAFrameRunsItsCallbackOnce) {
    // A move to the frame already shown runs nothing and changes only whether the clip plays.
    // Numbers out of range are clamped, 99 to 4 and -5 to 1, and the callback of the clamped frame
    // runs if that frame is new. gotoAndPlay only lands on its frame; going further waits for the
    // next tick.
    const MoveCase cases[] = {
        {"play advances one frame", 1, [](Clip& c) { c.play(); Runtime::get().runFrame(); }, {2}, 2, true},
        {"stop on a frame number", 1, [](Clip& c) { c.gotoAndStop(3); }, {3}, 3, false},
        {"stop on a label", 1, [](Clip& c) { c.gotoAndStop("a3"); }, {3}, 3, false},
        {"play from a label", 1, [](Clip& c) { c.gotoAndPlay("a2"); }, {2}, 2, true},
        {"stop on the shown frame", 2, [](Clip& c) { c.gotoAndStop(2); }, {}, 2, false},
        {"play from the shown frame", 2, [](Clip& c) { c.gotoAndPlay("a2"); }, {}, 2, true},
        {"next frame", 1, [](Clip& c) { c.nextFrame(); }, {2}, 2, false},
        {"next frame at the end", 4, [](Clip& c) { c.nextFrame(); }, {}, 4, false},
        {"previous frame at the start", 1, [](Clip& c) { c.prevFrame(); }, {}, 1, false},
        {"frame number above the end is clamped", 1, [](Clip& c) { c.gotoAndStop(99); }, {4}, 4, false},
        {"frame number below 1 is clamped", 3, [](Clip& c) { c.gotoAndStop(-5); }, {1}, 1, false},
        {"playing wraps from the last frame to 1", 4, [](Clip& c) { c.play(); Runtime::get().runFrame(); }, {1}, 1,
         true},
        {"stopped clip does not advance", 2, [](Clip&) { Runtime::get().runFrame(); }, {}, 2, false},
    };
    for (const MoveCase& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The fixture prepares the Runtime once per test, not once per case. A playing clip left
        // on the stage by an earlier case would be advanced by runFrame, and its callbacks refer
        // to a list that is already gone.
        rt().reset();
        MemLibrary lib;
        lib.add("c", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}}, true);
        ClipPtr c = lib.make("c");
        stage().addChild(c);
        // The start frame is reached before callbacks are attached, so this move leaves no record.
        c->gotoAndStop(tc.start);
        std::vector<int> ran;
        // f is copied into the callback because the loop variable is gone by the time most of them
        // run.
        for (int f = 1; f <= 4; ++f) c->addFrameScript(f, [&ran, f] { ran.push_back(f); });
        ran.clear();  // attaching to the shown frame ran that one
        tc.action(*c);
        EXPECT_EQ(ran, tc.ran);
        EXPECT_EQ(c->currentFrame(), tc.frame);
        EXPECT_EQ(c->isPlaying(), tc.playing);
    }
}

TEST_F(FrameCallbacks, MoveRunsCallbackBeforeReturningWithNewChildrenReachable) {
    MemLibrary lib;
    lib.add("closeup", 1);
    auto& h = lib.add("hotspot", 2, {{"a1", 1}, {"a2", 2}}, true);
    // The two children have spans without a common frame, so the move from frame 1 to 2 has to
    // remove pic and create m1_1.
    h.children.push_back(drawingAt("pic", box(0, 0, 10, 10), 1, 1));
    h.children.push_back(symbolAt("m1_1", "closeup", 2, 2));
    ClipPtr c = lib.make("hotspot");
    stage().addChild(c);
    bool ran = false;
    ClipPtr seen;
    // Children are brought up to date before the callback runs: inside it the new child can
    // already be fetched and the old one is gone.
    c->addFrameScript("a2", [&] {
        ran = true;
        seen = c->clip("m1_1");
        EXPECT_EQ(c->getChildByName("pic"), nullptr);  // left its span already
    });
    c->gotoAndStop("a2");
    EXPECT_TRUE(ran);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->parent(), c.get());
}

TEST_F(FrameCallbacks, AttachingReplacesAndBelongsToTheInstance) {
    MemLibrary lib;
    lib.add("c", 3, {{"a1", 1}, {"a2", 2}}, true);
    ClipPtr c = lib.make("c");
    ClipPtr other = lib.make("c");
    std::vector<std::string> ran;
    c->addFrameScript(2, [&] { ran.push_back("first"); });
    // The label a2 stands for frame 2, so this replaces the callback attached by number above. The
    // other clip comes from the same symbol but must not run it.
    c->addFrameScript("a2", [&] { ran.push_back("second"); });
    c->gotoAndStop(2);
    other->gotoAndStop(2);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(FrameCallbacks, CallbackMayReplaceOrClearItselfWhileRunning) {
    MemLibrary lib;
    lib.add("c", 3, {}, true);
    ClipPtr c = lib.make("c");
    std::string big(200, 'x');  // a capture too large for small-buffer storage
    int runs = 0;
    c->addFrameScript(2, [&, big] {
        // This drops the stored callback while it is still executing. Its captures are used again
        // below, so the running copy has to outlive the stored one.
        c->clearFrameScripts();
        c->addFrameScript(2, [&] { runs += 100; });
        // Adds 1, provided the captured string is still whole. Together with the 100 from the new
        // callback this gives 101.
        runs += static_cast<int>(big.size() / 200);
    });
    c->gotoAndStop(2);
    // The old callback finished with its captures intact; the new one, attached to the shown
    // frame, ran once as every attach to the shown frame does.
    EXPECT_EQ(runs, 101);
    c->gotoAndStop(1);
    // Leaving for frame 1 and coming back enters frame 2 afresh, which adds another 100.
    c->gotoAndStop(2);
    EXPECT_EQ(runs, 201);
}

// The loader pattern: "a1" stops on "a1" and plays from "a2", whose callback freezes input.
TEST_F(FrameCallbacks, WireRunsShownFrameOnceAfterTheWholeSetIsAttached) {
    MemLibrary lib;
    lib.add("loader", 6, {{"a1", 1}, {"a2", 2}, {"a3", 4}, {"a4", 5}, {"a5", 6}});
    ClipPtr c = lib.make("loader");
    stage().addChild(c);
    std::vector<std::string> ran;
    bool frozen = false;
    c->wire({{"a1",
              [&] {
                  ran.push_back("a1");
                  // The clip already shows a1, so this does not run the callback again; if it did,
                  // the callback would call itself without end.
                  c->gotoAndStop("a1");
                  // Enters frame 2 and runs the a2 callback from inside this one. That works
                  // because wire attached the whole set before running a1; attached one at a time,
                  // a1 would find nothing on frame 2 yet.
                  c->gotoAndPlay("a2");
              }},
             {"a2",
              [&] {
                  ran.push_back("a2");
                  frozen = true;
              }},
             {"a3", [&] { ran.push_back("a3"); }},
             {"a4", [&] { ran.push_back("a4"); }},
             {"a5", [&] {
                  ran.push_back("a5");
                  c->gotoAndStop("a5");
              }}});
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(frozen);
    EXPECT_EQ(c->currentLabel(), "a2");
    EXPECT_TRUE(c->isPlaying());
    // Four ticks take the clip from frame 2 to 6. The other six show that the stop on a5 holds and
    // the clip does not wrap to frame 1.
    for (int i = 0; i < 10; ++i) rt().runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5"}));
    EXPECT_EQ(c->currentFrame(), 6);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(FrameCallbacks, WireCases) {
    struct Case {
        const char* what;
        int shown;
        std::vector<std::string> labels;  // wired, in order
        std::vector<std::string> ran;
    };
    // In the third case frame 4 still has a3 as its current label, but the label itself sits on
    // frame 3, so its callback does not run.
    const Case cases[] = {
        {"shown frame wired runs once", 2, {"a1", "a2", "a3"}, {"a2"}},
        {"shown frame not in the set runs nothing", 3, {"a1", "a2"}, {}},
        {"frame inside a label's stretch is not the label's frame", 4, {"a3"}, {}},
        {"a set of one runs at once", 1, {"a1"}, {"a1"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        rt().reset();
        MemLibrary lib;
        lib.add("c", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}}, true);
        ClipPtr c = lib.make("c");
        c->gotoAndStop(tc.shown);
        std::vector<std::string> ran;
        std::vector<std::pair<std::string, FrameCallback>> set;
        for (const std::string& l : tc.labels) set.push_back({l, [&ran, l] { ran.push_back(l); }});
        wire(c, set);
        EXPECT_EQ(ran, tc.ran);
    }
}

TEST_F(FrameCallbacks, RewiringRunsTheShownCallbackAgainOnce) {
    MemLibrary lib;
    lib.add("c", 3, {{"a1", 1}, {"a2", 2}}, true);
    ClipPtr c = lib.make("c");
    int a1 = 0;
    auto set = std::vector<std::pair<std::string, FrameCallback>>{{"a1", [&] { ++a1; c->gotoAndStop("a1"); }},
                                                                  {"a2", [&] { c->gotoAndStop("a2"); }}};
    c->wire(set);
    c->wire(set);
    // Two wire calls give two runs. The gotoAndStop inside the callback aims at the shown frame
    // and adds none.
    EXPECT_EQ(a1, 2);
}

TEST_F(FrameCallbacks, MissingLabelsAreSkippedAndReportedWithPath) {
    MemLibrary lib;
    lib.add("c", 3, {{"a1", 1}, {"a2", 2}}, true);
    auto doc = std::make_shared<Clip>();
    doc->name = "root";
    stage().addChild(doc);
    ClipPtr c = lib.make("c");
    c->name = "Load_Mc";
    doc->addChild(c);
    int a2 = 0;
    // The unknown label costs one report but does not end the wiring: a2, which comes after it, is
    // still attached, as the count at the end proves.
    c->wire({{"a9", [] {}}, {"a2", [&] { ++a2; }}});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("root.Load_Mc"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("a9"), std::string::npos);
    c->gotoAndStop("a7");
    // A move to an unknown label leaves the clip where it was.
    EXPECT_EQ(c->currentFrame(), 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("a7"), std::string::npos);
    c->gotoAndStop("a2");
    EXPECT_EQ(a2, 1);
    reports.clear();
}

TEST_F(FrameCallbacks, CurrentLabelIsNearestLabelAtOrBefore) {
    MemLibrary lib;
    lib.add("c", 7, {{"a1", 1}, {"a2", 3}, {"empty", 6}}, true);
    lib.add("late", 3, {{"x", 2}}, true);
    ClipPtr c = lib.make("c");
    const std::pair<int, const char*> cases[] = {{1, "a1"}, {2, "a1"}, {3, "a2"}, {5, "a2"}, {6, "empty"}, {7, "empty"}};
    for (auto [frame, label] : cases) {
        c->gotoAndStop(frame);
        EXPECT_EQ(c->currentLabel(), label) << "frame " << frame;
    }
    // The only label sits on frame 2, so on frame 1 there is none at or before it and the result
    // is empty.
    EXPECT_EQ(lib.make("late")->currentLabel(), "");
    EXPECT_EQ(c->frameOfLabel("a2"), 3);
    // Frames count from 1, so 0 is free to mean that the label does not exist.
    EXPECT_EQ(c->frameOfLabel("zz"), 0);
}

TEST_F(FrameCallbacks, NewInstancesPlayUnlessStoppedOrSingleFrame) {
    MemLibrary lib;
    lib.add("multi", 3);
    lib.add("stopped", 3, {}, true);
    lib.add("single", 1);
    EXPECT_TRUE(lib.make("multi")->isPlaying());
    EXPECT_FALSE(lib.make("stopped")->isPlaying());
    EXPECT_FALSE(lib.make("single")->isPlaying());
    EXPECT_EQ(lib.make("multi")->currentFrame(), 1);
}

TEST_F(FrameCallbacks, ContentStopFramesHoldAPlayingClipButItsCallbackMayPlayOn) {
    MemLibrary lib;
    // The stop frame is set on the definition that add returns, before a clip is made from it.
    lib.add("mark", 5, {{"a1", 1}, {"a2", 2}, {"a3", 4}}).stops = {4};
    ClipPtr mark = lib.make("mark");
    Runtime::get().stage().addChild(mark);
    mark->gotoAndPlay("a2");
    // Two ticks reach the stop on frame 4; without it the remaining four would carry the clip on
    // and round.
    for (int i = 0; i < 6; ++i) Runtime::get().runFrame();
    EXPECT_EQ(mark->currentLabel(), "a3");
    EXPECT_FALSE(mark->isPlaying());

    // A move onto the stop frame stops too; a callback there may start it again.
    ClipPtr other = lib.make("mark");
    Runtime::get().stage().addChild(other);
    // The capture is a plain pointer because a ClipPtr stored in the clip's own callback would
    // make the clip own itself, and it would not be freed.
    other->addFrameScript(4, [raw = other.get()] { raw->play(); });
    // The stop takes effect before the callback runs, so the play() call in the callback has the
    // last word.
    other->gotoAndPlay(4);
    EXPECT_TRUE(other->isPlaying());
    Runtime::get().runFrame();
    EXPECT_EQ(other->currentFrame(), 5);
}

TEST_F(FrameCallbacks, CallbackMayRemoveItsOwnClipOrAnAncestor) {
    MemLibrary lib;
    lib.add("c", 3, {}, true);
    auto holder = std::make_shared<Clip>();
    stage().addChild(holder);
    ClipPtr c = lib.make("c");
    holder->addChild(c);
    std::weak_ptr<Clip> weak = c;
    int after = 0;
    c->addFrameScript(2, [&] {
        stage().removeChild(holder.get());
        holder.reset();  // the last owner of the whole branch goes away
        // By now the test and the stage have let go of the clip, yet the callback must still be
        // able to use its captures.
        ++after;
    });
    c->addFrameScript(3, [&] { after += 100; });
    Clip* raw = c.get();
    // From here holder alone keeps the clip alive. c is null when the callback runs, so the
    // callback works through the stage and holder instead.
    c.reset();
    // The clip is destroyed by the time this returns, so raw must not be used below; only the weak
    // pointer can tell what became of it.
    raw->gotoAndPlay(2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(FrameCallbacks, RemovingAnAncestorDuringTheFrameLoopStopsItsClips) {
    MemLibrary lib;
    lib.add("c", 3);
    auto branch = std::make_shared<Clip>();
    stage().addChild(branch);
    ClipPtr first = lib.make("c");
    ClipPtr second = lib.make("c");
    branch->addChild(first);
    branch->addChild(second);
    // Both clips would enter frame 2 in the same tick. first has its turn earlier and takes the
    // branch away, so the loop must notice that second has left the stage before advancing it.
    first->addFrameScript(2, [&] { stage().removeChild(branch.get()); branch.reset(); });
    int secondRan = 0;
    second->addFrameScript(2, [&] { ++secondRan; });
    rt().runFrame();
    EXPECT_EQ(secondRan, 0);
    EXPECT_TRUE(second->detached());
    // The test's own pointer still holds second, but a detached clip shows no frame and reads 0.
    EXPECT_EQ(second->currentFrame(), 0);
}

TEST_F(FrameCallbacks, ClipMovedDuringTheTickIsNotAdvancedAgain) {
    MemLibrary lib;
    lib.add("c", 5);
    ClipPtr mover = lib.make("c");
    ClipPtr moved = lib.make("c");
    stage().addChild(mover);
    stage().addChild(moved);
    std::vector<int> ran;
    for (int f = 1; f <= 5; ++f) moved->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    ran.clear();
    // moved was added after mover, so its own turn in this tick is still to come. Advancing it
    // then would take it from 4 to 5 and run two callbacks in one tick.
    mover->addFrameScript(2, [&] { moved->gotoAndPlay(4); });
    rt().runFrame();
    EXPECT_EQ(moved->currentFrame(), 4);
    EXPECT_EQ(ran, std::vector<int>{4});
    rt().runFrame();
    EXPECT_EQ(moved->currentFrame(), 5);
}

TEST_F(FrameCallbacks, ClipCreatedDuringTheTickDoesNotAdvanceInIt) {
    MemLibrary lib;
    lib.add("c", 5);
    auto& p = lib.add("parent", 3);
    // The span starts at frame 2, so the parent creates this child in the middle of the tick, just
    // before the callback adds another clip to the stage.
    p.children.push_back(symbolAt("kid", "c", 2, 3));
    ClipPtr parent = lib.make("parent");
    stage().addChild(parent);
    ClipPtr added;
    parent->addFrameScript(2, [&] {
        added = lib.make("c");
        stage().addChild(added);
    });
    rt().runFrame();
    ClipPtr kid = parent->clip("kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->currentFrame(), 1);
    EXPECT_EQ(added->currentFrame(), 1);
    rt().runFrame();
    EXPECT_EQ(kid->currentFrame(), 2);
    EXPECT_EQ(added->currentFrame(), 2);
}

TEST_F(FrameCallbacks, WrapToFrameOneWhoseCallbackStops) {
    MemLibrary lib;
    lib.add("c", 3, {{"a1", 1}});
    ClipPtr c = lib.make("c");
    stage().addChild(c);
    int a1 = 0;
    // wire runs the callback for the shown frame 1 at once, which stops the clip and counts 1.
    c->wire({{"a1", [&] { ++a1; c->gotoAndStop("a1"); }}});
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndPlay(2);
    rt().runFrame();
    // The first tick goes from 2 to 3 and this one wraps to 1, where the callback counts 2 and
    // stops the clip again. The third tick below must then change nothing.
    rt().runFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(a1, 2);
    rt().runFrame();
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(FrameCallbacks, OnlyClipsOnTheStageAdvanceAndOnlyWhenFramesAreEnabled) {
    MemLibrary lib;
    lib.add("c", 3);
    ClipPtr on = lib.make("c");
    ClipPtr off = lib.make("c");
    stage().addChild(on);
    rt().setFramesEnabled(false);
    rt().runFrame();
    EXPECT_EQ(on->currentFrame(), 1);
    rt().setFramesEnabled(true);
    rt().runFrame();
    EXPECT_EQ(on->currentFrame(), 2);
    // This clip is playing as well, but it was not added to the stage, so the tick does not reach
    // it.
    EXPECT_EQ(off->currentFrame(), 1);
}

TEST_F(FrameCallbacks, MovesInsideACallbackNestAndTheOuterCallbackGoesOn) {
    MemLibrary lib;
    lib.add("c", 4, {{"a1", 1}, {"a4", 4}}, true);
    ClipPtr c = lib.make("c");
    std::vector<std::string> ran;
    c->addFrameScript(4, [&] {
        ran.push_back("a4 in");
        // The inner move runs the a1 callback to its end before returning, which puts a1 between
        // the two records of this one.
        c->gotoAndStop("a1");
        ran.push_back("a4 out");
    });
    c->addFrameScript(1, [&] { ran.push_back("a1"); });
    ran.clear();
    c->gotoAndStop(4);
    EXPECT_EQ(ran, (std::vector<std::string>{"a4 in", "a1", "a4 out"}));
    // The outer call asked for frame 4, but the move made inside its callback came later and
    // decides where the clip ends up.
    EXPECT_EQ(c->currentFrame(), 1);
}

}  // namespace
