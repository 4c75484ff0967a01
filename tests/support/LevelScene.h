#pragma once
// A level's script on its drawn scene (content/ and the main timeline) in strict mode: the game
// screen shown, the level chosen and registered with its tables, and the scene created anew on a
// view, zoomed or not, as Load does it. A level's test derives from it with its number, scene
// symbol, hooks and tables.
#include <string>
#include <utility>

#include "com/room/LevelScript.h"
#include "com/room/LevelTables.h"
#include "com/room/MainClass.h"
#include "display/Content.h"
#include "display/Runtime.h"
#include "support/GameTest.h"

namespace gametest {

// The drawn content, loaded once and checked.
inline display::Library& realContent() {
    static display::Library lib = [] {
        display::Library l;
        l.loadDir(FOURDOORS_CONTENT_DIR);
        l.validate();
        return l;
    }();
    return lib;
}

class LevelScene : public GameTest {
public:
    LevelScene(int level, std::string sceneSymbol, LevelHooks hooks, const LevelTables& tables)
        : level_(level), symbol_(std::move(sceneSymbol)), hooks_(hooks), tables_(tables) {}

    void SetUp() override {
        GameTest::SetUp();
        if (hooks_.resetStatics) hooks_.resetStatics();
        doc = realContent().create("MainTimeline");
        display::Runtime::get().stage().addChild(doc);
        doc->gotoAndStop(4);
        MainClass::MainMC = MainClass::FrameClip = doc;
        MainClass::MCClip = doc->clip("MCClip");
        MainClass::pannals = doc->clip("pannals");
        MainClass::called = doc->clip("called");
        MainClass::FinPage = doc->clip("FinPage");
        MainClass::nMc = doc->clip("nMc");
        chooseLevel(level_);
        LevelScript::registerLevel(level_, hooks_, tables_);
        LevelScript::fillEngineTables();
    }
    void TearDown() override {
        leave();
        if (hooks_.resetStatics) hooks_.resetStatics();
        doc = nullptr;
        GameTest::TearDown();
    }
    // The level set up anew on view v, zoomed on hotspot k (0: none), as Load does it.
    void enter(int v, int k = 0) {
        leave();
        MainClass::CurFrame = v;
        MainClass::TopCount = k;
        MainClass::DOWNPRESSED = k != 0;
        MainClass::IdNum = 0;
        MainClass::SceneClip = realContent().create(symbol_);
        MainClass::MCClip->addChild(MainClass::SceneClip);
        MainClass::currentClassClip = LevelScript::create(level_, MainClass::SceneClip);
        MainClass::MCClip->addChild(MainClass::currentClassClip);
    }
    void leave() {
        if (!MainClass::SceneClip) return;
        MainClass::MCClip->removeChild(MainClass::SceneClip.get());
        MainClass::MCClip->removeChild(MainClass::currentClassClip.get());
        MainClass::SceneClip = nullptr;
        MainClass::currentClassClip = nullptr;
    }
    // A tap on o handled by h, as the display delivers it.
    static void tapOn(const display::ObjPtr& o, display::Handler h) {
        ASSERT_TRUE(o);
        display::Event e{display::EventType::Click};
        e.target = e.currentTarget = o.get();
        h(e);
    }

    display::ClipPtr doc;

private:
    int level_;
    std::string symbol_;
    LevelHooks hooks_;
    const LevelTables& tables_;
};

}  // namespace gametest
