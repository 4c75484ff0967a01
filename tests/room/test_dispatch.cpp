// Dispatch to the chosen level's script and record, the level script's shared members, and the
// drop application of ResetClass.
#include <functional>

#include "support/GameTest.h"

using namespace gametest;

namespace {

class Dispatch : public GameTest {
protected:
    // Leaves level 1 chosen with the logging fixture script registered for it; levels 2 to 4 have
    // no script unless a test registers one.
    void SetUp() override {
        GameTest::SetUp();
        registerFixtureLevel();
        chooseLevel(1);
    }
};

TEST_F(Dispatch, EachOperationCallsTheLevelsMembersInOrder) {
    struct DispatchCase {
        const char* what;
        void (*op)();
        std::vector<std::string> calls;
    };
    // The order inside each list matters, since the whole log is compared: LEVELSFun has to run
    // the zoom script before the two init calls and the arrows last.
    const DispatchCase cases[] = {
        {"LEVELSFun", &ResetClass::LEVELSFun,
         {"ZoomScriptFun", "InitCallFun", "InitInWindCallFun", "BtnVisibleFun"}},
        {"LEVELSBTNFun", &ResetClass::LEVELSBTNFun, {"BtnVisibleFun"}},
        {"LEVELSInitCallFun", &ResetClass::LEVELSInitCallFun, {"InitCallFun", "InitInWindCallFun"}},
        {"ZOOMSCRIPTCALLFUN", &ResetClass::ZOOMSCRIPTCALLFUN, {"ZoomScriptFun"}},
        {"InCallFun", &ResetClass::InCallFun, {"InitInWindCallFun"}},
        {"ResetVariableFun", &ResetClass::ResetVariableFun, {"ResetVariableFun"}},
        {"LEVELSSAVEFUNC", &ResetClass::LEVELSSAVEFUNC, {"LEVELSAVEFUN"}},
        {"LEVELSLOADFUNC", &ResetClass::LEVELSLOADFUNC, {"LEVELLOADFUN"}},
        {"LEVELSCLEARFUNC", &ResetClass::LEVELSCLEARFUNC, {"LEVELCLEARFUN"}},
    };
    for (const DispatchCase& dc : cases) {
        SCOPED_TRACE(dc.what);
        // Chosen again on each pass because the inner loop leaves level 5 chosen.
        chooseLevel(1);
        FixtureLevel::log.clear();
        dc.op();
        EXPECT_EQ(FixtureLevel::log, dc.calls);
        // Another level, or no level, never reaches level 1's script.
        for (int n : {0, 2, 5}) {
            // 0 stands for no level, 2 is a level without a registered script, and 5 lies past the
            // last level.
            chooseLevel(n);
            FixtureLevel::log.clear();
            dc.op();
            EXPECT_TRUE(FixtureLevel::log.empty()) << "level " << n;
        }
    }
}

// Level 3 keeps its state in Globe6. With no script registered, the zoom check still turns
// HitProcessArr[15] into CompleteArr[5], saving fills the level's own store but leaves the
// sub-level one empty, and a reset clears the record and its store.
TEST_F(Dispatch, ALevelWithoutAScriptStillHasItsRecordHandled) {
    chooseLevel(3);
    Globe6::HitProcessArr[15] = 1;
    ResetClass::ZOOMCHECKFUN();
    EXPECT_EQ(Globe6::CompleteArr[5], 1);
    ResetClass::LEVELSSAVEFUNC();
    EXPECT_GT(reread("level6shared")->size(), 0u);
    EXPECT_EQ(reread("subLEVEL6shared")->size(), 0u);
    ResetClass::RESETFUN();
    EXPECT_EQ(Globe6::HitProcessArr[15], 0);
    EXPECT_EQ(reread("level6shared")->size(), 0u);
    // Outside 1 to 4 nothing happens at all.
    chooseLevel(0);
    // Set again after the reset above, so that a check or reset wrongly reaching level 3's record
    // would show.
    Globe6::HitProcessArr[15] = 1;
    ResetClass::ZOOMCHECKFUN();
    ResetClass::RESETFUN();
    EXPECT_EQ(Globe6::HitProcessArr[15], 1);
}

TEST_F(Dispatch, TheScriptInstanceRunsTheSetUpOnceWhenAdded) {
    auto holder = std::make_shared<Clip>();
    Runtime::get().stage().addChild(holder);
    auto scene = std::make_shared<Clip>();
    ObjPtr script = LevelScript::create(1, scene);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(FixtureLevel::scene, scene);
    // Creating the script only hands it the scene. Its set-up waits until the instance is added to
    // a holder that is on the stage.
    EXPECT_TRUE(FixtureLevel::log.empty());
    holder->addChild(script);
    EXPECT_EQ(FixtureLevel::log, (std::vector<std::string>{"GOFUN"}));
    // Taking the instance off and adding it back must not run the set-up a second time, so the log
    // keeps its single entry.
    holder->removeChild(script.get());
    holder->addChild(script);
    EXPECT_EQ(FixtureLevel::log.size(), 1u);
    EXPECT_EQ(LevelScript::create(2, scene), nullptr);
}

TEST_F(Dispatch, EachLevelStartsWithItsOwnArrowTable) {
    using Rows = std::vector<std::vector<int>>;
    // Rows are indexed Right, Left, Up, Down from 1, with index 0 unused. So r shows Right only, b
    // both sides, l Left only and n nothing. The tables start with an empty row because views also
    // count from 1.
    const std::vector<int> r{0, 1, 0, 0, 0}, b{0, 1, 1, 0, 0}, l{0, 0, 1, 0, 0}, n{0, 0, 0, 0, 0};
    EXPECT_EQ(LevelScript::startBtnVisibleArray(1), (Rows{{}, r, b, b, b, b, l}));
    EXPECT_EQ(LevelScript::startBtnVisibleArray(2), (Rows{{}, r, b, b, b, b, l}));
    EXPECT_EQ(LevelScript::startBtnVisibleArray(3), (Rows{{}, r, l, l, l, l}));
    EXPECT_EQ(LevelScript::startBtnVisibleArray(4), (Rows{{}, n, b, b, l}));
    EXPECT_EQ(LevelScriptState<7>::BtnVisibleArray, LevelScript::startBtnVisibleArray(4));
    // A door opened in level 3 switches a Right arrow on; a reset switches it off again.
    chooseLevel(3);
    // The reset reaches the arrow table through the registered hooks. View 2 of level 3 starts as
    // l, so its Right entry must go from 1 back to 0.
    LevelScript::registerLevel(3, LevelScriptState<6>::baseHooks());
    LevelScriptState<6>::BtnVisibleArray[2][1] = 1;
    ResetClass::RESETFUN();
    EXPECT_EQ(LevelScriptState<6>::BtnVisibleArray[2][1], 0);
}

class Arrows : public Dispatch {
protected:
    void SetUp() override {
        Dispatch::SetUp();
        lib.add("Btn", 1);
        // The scene has one labelled frame per view, and the buttons span all six, so the list
        // collected once in SetUp still holds the buttons on show after a test moves the scene.
        SymbolDef& s = lib.add("Scene", 6, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}, {"a6", 6}});
        for (const char* name : {"RightBtn", "LeftBtn", "UpBtn", "DownBtn", "CloseBtn"})
            s.children.push_back(symbolAt(name, "Btn", 1, 6));
        scene = lib.make("Scene");
        Runtime::get().stage().addChild(scene);
        buttons = LevelScript::arrowButtons(scene);
    }
    std::vector<bool> shown() {
        std::vector<bool> v;
        // Starts at 1 because the button list uses the same Right, Left, Up, Down indexes as the
        // table's rows.
        for (size_t j = 1; j <= 4; ++j) v.push_back(buttons[j]->visible);
        return v;
    }
    ClipPtr scene;
    std::vector<ObjPtr> buttons;
};

TEST_F(Arrows, TheViewsRowSaysWhichArrowsShow) {
    struct ArrowCase {
        int view;
        bool zoomed;
        std::vector<bool> shown;  // Right, Left, Up, Down
    };
    // The view comes from the scene's frame and the zoom from DOWNPRESSED. View 3 appears twice:
    // its row shows Right and Left, but when zoomed the row is passed over and only Down shows.
    const ArrowCase cases[] = {
        {1, false, {true, false, false, false}},
        {3, false, {true, true, false, false}},
        {6, false, {false, true, false, false}},
        {3, true, {false, false, false, true}},
    };
    const auto table = LevelScript::startBtnVisibleArray(1);
    for (const ArrowCase& ac : cases) {
        SCOPED_TRACE("view " + std::to_string(ac.view) + (ac.zoomed ? " zoomed" : ""));
        scene->gotoAndStop(ac.view);
        MainClass::DOWNPRESSED = ac.zoomed;
        // Shown beforehand so that the check below proves showArrows hides it.
        scene->child("CloseBtn")->visible = true;
        LevelScript::showArrows(scene, buttons, table);
        EXPECT_EQ(shown(), ac.shown);
        EXPECT_FALSE(scene->child("CloseBtn")->visible);
    }
    EXPECT_EQ(buttons[1]->name, "RightBtn");
    EXPECT_TRUE(buttons[1]->hasEventListener(EventType::Click, &MainClass::RightBtnFun));
    EXPECT_TRUE(buttons[4]->hasEventListener(EventType::Click, &MainClass::DownBtnFun));
    EXPECT_TRUE(scene->child("CloseBtn")->hasEventListener(EventType::Click, &MainClass::CloseBtnFun));
    EXPECT_TRUE(buttons[2]->buttonMode);
}

class Drops : public Dispatch {
protected:
    void SetUp() override {
        Dispatch::SetUp();
        lib.add("Mark", 2);
        lib.add("Hit", 1);
        // The hit clip and both marks span all four frames, so they stay reachable as the target
        // plays. A mark has two frames, and frame 2 means its item is in.
        SymbolDef& t = lib.add("Target", 4, {{"a1", 1}, {"a2", 2}});
        t.children = {symbolAt("hitMc", "Hit", 1, 4), symbolAt("s1", "Mark", 1, 4), symbolAt("s2", "Mark", 1, 4)};
        target = lib.make("Target");
        Runtime::get().stage().addChild(target);
    }
    // Sets what a drag over the target would leave behind: the wanted id, the hit clip and its
    // parent. The name matters too, because the two-item rule picks its target by name.
    void arm(const std::string& name, int id) {
        target->name = name;
        MainClass::HIT_ID = id;
        MainClass::HIT_MOVE_CLIP = target->child("hitMc");
        MainClass::HIT_PARENT_CLIP = target;
    }
    ClipPtr target;
};

TEST_F(Drops, AMatchPlaysTheTargetOnFromItsNextFrame) {
    // m5_1 is an ordinary target in every level, level 4 included, so slot 0 is enough to step it
    // from frame 1 to 2 and let it play.
    for (int n : {1, 2, 3, 4}) {
        SCOPED_TRACE(n);
        chooseLevel(n);
        target->gotoAndStop(1);
        arm("m5_1", 12);
        ResetClass::LevelPlayCheckFun(0);
        EXPECT_EQ(target->currentFrame(), 2);
        EXPECT_TRUE(target->isPlaying());
    }
}

TEST_F(Drops, LevelFoursTwoItemTargetTakesBothItemsInEitherOrder) {
    chooseLevel(4);
    LevelScript::registerLevel(4, FixtureLevel7::hooks());
    FixtureLevel7::twoItemTarget = target;
    arm("m19_1", ResetClass::kTwoItemTargetId);
    auto icon = std::make_shared<Clip>();
    MainClass::PannalClip = icon;

    // Any other item leaves the target waiting for 30 or 27.
    icon->setProp("id", 5);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::HIT_ID, 100);
    EXPECT_EQ(MainClass::PanNum, 0);

    // Item 27 belongs to slot 2. The check replaces the waiting id 100 with the item's own, so the
    // drop counts as a match, and passes the slot on in PanNum.
    icon->setProp("id", 27);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::HIT_ID, 27);
    EXPECT_EQ(MainClass::PanNum, 2);
    ResetClass::LevelPlayCheckFun(MainClass::PanNum);
    // Only slot 2 is filled, so mark s2 moves on while the target itself stays on frame 1 waiting
    // for the other item.
    EXPECT_EQ(Globe7::MHitArr, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(target->clip("s2")->currentFrame(), 2);
    EXPECT_EQ(target->clip("s1")->currentFrame(), 1);
    EXPECT_EQ(target->currentFrame(), 1);
    // The release clears the target; 300 ms later it is armed again.
    MainClass::HIT_ID = 0;
    MainClass::HIT_MOVE_CLIP = nullptr;
    MainClass::HIT_PARENT_CLIP = nullptr;
    // Steps to 299 ms and then one more, pinning the re-arming to exactly 300 ms.
    Runtime::get().advance(299);
    EXPECT_EQ(MainClass::HIT_ID, 0);
    Runtime::get().advance(1);
    EXPECT_EQ(MainClass::HIT_ID, 100);
    EXPECT_EQ(MainClass::HIT_PARENT_CLIP, target);
    EXPECT_EQ(MainClass::HIT_MOVE_CLIP, target->child("hitMc"));

    // Item 30 fills slot 1. With both slots set the target plays on from frame 2, the same step an
    // ordinary match takes.
    icon->setProp("id", 30);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::PanNum, 1);
    ResetClass::LevelPlayCheckFun(MainClass::PanNum);
    EXPECT_EQ(Globe7::MHitArr, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_TRUE(target->isPlaying());
}

// Item 27 and id 100 would satisfy the rule, so each half breaks one other condition: first the
// level, then the target's name. The id staying at 100 shows the rule did not apply.
TEST_F(Drops, TheTwoItemRuleBelongsToLevelFourAndItsTargetOnly) {
    auto icon = std::make_shared<Clip>();
    icon->setProp("id", 27);
    MainClass::PannalClip = icon;
    chooseLevel(3);
    arm("m19_1", 100);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::HIT_ID, 100);
    chooseLevel(4);
    arm("m20_1", 100);
    ResetClass::EachLevelCheckFun();
    EXPECT_EQ(MainClass::HIT_ID, 100);
    // A match on the two-item target without a slot changes nothing.
    arm("m19_1", 27);
    ResetClass::LevelPlayCheckFun(0);
    EXPECT_EQ(Globe7::MHitArr, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(target->currentFrame(), 1);
}

// Only items 4 and 5 have counters here, so md3 keeps its old text. In level 2 the count rises to
// 3 but md4 still reads 2, because the counts are written for level 1 alone.
TEST_F(Dispatch, PieceCountsGoOntoLevelOnesIcons) {
    lib.add("Icon", 1).children = {textAt("stxt")};
    SymbolDef& c = lib.add("Content", 1);
    for (const char* name : {"md3", "md4", "md5"}) c.children.push_back(symbolAt(name, "Icon"));
    MainClass::ContentClip = lib.make("Content");
    MainClass::ContentClip->clip("md3")->text("stxt")->setText("old");
    Globe4::OBJECT4COUNT = 2;
    Globe4::OBJECT5COUNT = 1;
    ResetClass::SameObjectFun();
    EXPECT_EQ(MainClass::ContentClip->clip("md3")->text("stxt")->text(), "old");
    EXPECT_EQ(MainClass::ContentClip->clip("md4")->text("stxt")->text(), "2");
    EXPECT_EQ(MainClass::ContentClip->clip("md5")->text("stxt")->text(), "1");
    chooseLevel(2);
    Globe4::OBJECT4COUNT = 3;
    ResetClass::SameObjectFun();
    EXPECT_EQ(MainClass::ContentClip->clip("md4")->text("stxt")->text(), "2");
}

}  // namespace
