#pragma once
// The puzzle mechanics' tests: GameTest's fresh state, a game screen to freeze, level 1 chosen
// (flags go to its record), and small faces built to measure: a close-up with labels "a1" to
// "a4" holding controls "<prefix>1".."<prefix>N" of a given number of frames.
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace puzzletest {

using namespace display;

class PuzzleTest : public gametest::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        buildScreen();
        chooseLevel(1);
    }

    // Adds symbol `name` of `frames` stopped frames (labels "a1".."aK" on the first K).
    void symbol(const std::string& name, int frames, int labelled = 0) {
        std::vector<FrameLabel> labels;
        for (int k = 1; k <= labelled; ++k) labels.push_back({"a" + std::to_string(k), k});
        lib.add(name, frames, labels);
    }
    // A face (labels a1..a4) on the stage holding, for each (prefix, count, symbol) group, the
    // controls prefix1..prefixN, placed left to right.
    struct Group {
        std::string prefix;
        int count;
        std::string symbol;
    };
    ClipPtr face(const std::vector<Group>& groups) {
        SymbolDef& def = lib.add("Face", kFaceFrames, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        for (const Group& g : groups)
            for (int i = 1; i <= g.count; ++i)
                def.children.push_back(gametest::symbolAt(g.prefix + std::to_string(i), g.symbol, 1, kFaceFrames));
        ClipPtr f = lib.make("Face");
        MainClass::FrameClip->addChild(f);
        f->gotoAndStop("a2");
        return f;
    }

    // Long enough that a face played on from a label does not loop back during a test.
    static constexpr int kFaceFrames = 60;

    // Whether the clip plays on from `label` (reached it a few frames ago at most).
    static bool playingFrom(const ClipPtr& c, const std::string& label) {
        const int from = c->frameOfLabel(label);
        return c->isPlaying() && c->currentFrame() >= from && c->currentFrame() <= from + 3;
    }

    static void tap(const ObjPtr& o) {
        ASSERT_TRUE(o);
        Event e{EventType::Click};
        e.target = o.get();
        o->dispatchBubbling(e);
    }
    static void tapTimes(const ClipPtr& parent, const std::string& name, int n) {
        for (int i = 0; i < n; ++i) tap(parent->child(name));
    }
    static bool frozen() { return !MainClass::MainMC->mouseChildren; }
    static int flag(int n) { return Globe4::HitProcessArr[static_cast<size_t>(n)]; }
    static void setFlag(int n) { Globe4::HitProcessArr[static_cast<size_t>(n)] = 1; }
    static void wait(double ms) { Runtime::get().advance(ms); }
};

}  // namespace puzzletest
