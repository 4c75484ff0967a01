/*
 * Gives each game test its own stores and a runtime with its shared state set back, since the game
 * keeps most of its state in class statics that outlive a test. SetUp and TearDown bracket the
 * test body. In between, buildScreen makes symbols in the in-memory library and points MainClass
 * at the resulting clip, which finPage, nMc and screenText then read. chooseLevel and
 * registerFixtureLevel are separate steps for tests that need a level, and the fixture scripts
 * expose what the game did through their own statics.
 */
#pragma once
// Shared set-up of the game tests: a fresh runtime in strict mode, stores in a temporary folder
// of their own, every class's statics at their start values, a small game screen, and a fixture
// level script registered as level 1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Globe/Globe4.h"
#include "Globe/Globe5.h"
#include "Globe/Globe6.h"
#include "Globe/Globe7.h"
#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/room/ResetClass.h"
#include "com/room/TimerClass.h"
#include "display/DisplayObject.h"
#include "display/Runtime.h"
#include "platform/Store.h"
#include "support/LevelTables.h"
#include "support/TempDir.h"

namespace gametest {

using namespace display;
using nlohmann::json;

// Symbols built in code.
class MemLibrary : public SymbolSource {
public:
    // An unknown name gives null instead of an error, and make passes that null on to the Clip.
    SymbolPtr find(const std::string& name) const override {
        auto it = syms_.find(name);
        return it == syms_.end() ? nullptr : it->second;
    }
    // The returned reference is to the stored definition, so a caller can go on filling it, as
    // buildScreen does with children. Adding a name again replaces the entry, and a reference from
    // the first call may then dangle.
    SymbolDef& add(const std::string& name, int frames, std::vector<FrameLabel> labels = {}) {
        auto d = std::make_shared<SymbolDef>();
        d->name = name;
        d->file = "test";
        d->frames = frames;
        d->labels = std::move(labels);
        d->stopped = true;
        syms_[name] = d;
        return *d;
    }
    // The clip receives a plain pointer to this library, not a share in it.
    ClipPtr make(const std::string& name) const { return std::make_shared<Clip>(find(name), this); }

private:
    std::map<std::string, std::shared_ptr<SymbolDef>> syms_;
};

inline Placement symbolAt(const std::string& name, const std::string& symbol, int from = 1, int to = 1) {
    Placement p;
    p.name = name;
    p.symbol = symbol;
    p.from = from;
    p.to = to;
    return p;
}

inline Placement textAt(const std::string& name, int from = 1, int to = 1) {
    Placement p;
    p.name = name;
    // Setting an empty TextSpec is what makes this placement a text field; symbol stays unset.
    p.text = TextSpec{};
    p.from = from;
    p.to = to;
    return p;
}

// The fixture level script of level 1: it records what the shell calls.
struct FixtureLevel : LevelScriptState<4> {
    static inline std::vector<std::string> log;
    static inline ClipPtr scene;
    static void GOFUN() { log.push_back("GOFUN"); }
    static void InitCallFun() { log.push_back("InitCallFun"); }
    static void InitInWindCallFun() { log.push_back("InitInWindCallFun"); }
    static void ZoomScriptFun() { log.push_back("ZoomScriptFun"); }
    static void BtnVisibleFun() { log.push_back("BtnVisibleFun"); }
    static void ResetVariableFun() { log.push_back("ResetVariableFun"); }
    static void SaveFun() {
        // Logged under the hook's name, not this function's, and before the real call, so the
        // entry is there even if that call throws.
        log.push_back("LEVELSAVEFUN");
        LEVELSAVEFUN();
    }
    static void LoadFun() {
        log.push_back("LEVELLOADFUN");
        LEVELLOADFUN();
    }
    static void ClearFun() {
        log.push_back("LEVELCLEARFUN");
        LEVELCLEARFUN();
    }
    static ObjPtr create(const ClipPtr& s) {
        // This static handle keeps the scene alive after the level lets go of it, so SetUp and
        // TearDown both clear it.
        scene = s;
        return std::make_shared<LevelScriptInstance>(&GOFUN);
    }
    static LevelHooks hooks() {
        // Hooks not overridden below keep what baseHooks gives them.
        LevelHooks h = baseHooks();
        h.create = &create;
        h.GOFUN = &GOFUN;
        h.InitCallFun = &InitCallFun;
        h.InitInWindCallFun = &InitInWindCallFun;
        h.ZoomScriptFun = &ZoomScriptFun;
        h.BtnVisibleFun = &BtnVisibleFun;
        h.ResetVariableFun = &ResetVariableFun;
        h.LEVELSAVEFUN = &SaveFun;
        h.LEVELLOADFUN = &LoadFun;
        h.LEVELCLEARFUN = &ClearFun;
        return h;
    }
};

// A level 4 script with only the shared members (timer fields and arrows).
struct FixtureLevel7 : LevelScriptState<7> {
    static inline ClipPtr twoItemTarget;
    static LevelHooks hooks() {
        LevelHooks h = baseHooks();
        // The hook holds the address of the static, so it sees whatever clip a test assigns later.
        h.twoItemTarget = &twoItemTarget;
        return h;
    }
};

class GameTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = tempBase() + "/fd-game-test-XXXXXX";
        // mkdtemp replaces the X's in place, so afterwards tmpl holds the real folder name.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dataDir = tmpl;
        platform::Store::resetAll();
        platform::Store::setDataDir(dataDir);
        Runtime& rt = Runtime::get();
        rt.setStrict(true);
        // Reports are only gathered here. TearDown fails the test if any remain, so a test that
        // provokes one on purpose must clear reports before it ends.
        rt.setStrictHandler([this](const std::string& m) { reports.push_back(m); });
        rt.reset();
        registerBuiltinLevelTables();
        Globe4::resetStatics();
        Globe5::resetStatics();
        Globe6::resetStatics();
        Globe7::resetStatics();
        MainClass::resetStatics();
        TimerClass::resetStatics();
        LevelScript::clearLevels();
        // Each template argument is a separate class with its own statics, so resetting one leaves
        // the other three untouched.
        LevelScriptState<4>::resetStateStatics();
        LevelScriptState<5>::resetStateStatics();
        LevelScriptState<6>::resetStateStatics();
        LevelScriptState<7>::resetStateStatics();
        FixtureLevel::log.clear();
        FixtureLevel::scene = nullptr;
        FixtureLevel7::twoItemTarget = nullptr;
    }
    void TearDown() override {
        // EXPECT rather than ASSERT, so the clean-up below still runs after a failure. Reports
        // raised by the clean-up itself come too late to count.
        EXPECT_TRUE(reports.empty()) << "unexpected strict report: " << (reports.empty() ? "" : reports[0]);
        // Drop every handle into the test's clips before their symbols go away.
        MainClass::resetStatics();
        LevelScriptState<4>::resetStateStatics();
        LevelScriptState<7>::resetStateStatics();
        FixtureLevel::scene = nullptr;
        FixtureLevel7::twoItemTarget = nullptr;
        Runtime::get().reset();
        platform::Store::resetAll();
        platform::Store::setDataDir("");
        std::error_code ec;
        // With the error code passed in, a folder that can't be removed doesn't throw or fail the
        // test.
        std::filesystem::remove_all(dataDir, ec);
    }

    // The game screen's parts the counters and the saving look at.
    void buildScreen() {
        lib.add("FinPage", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"empty", 5}});
        lib.add("nMc", 2, {{"a1", 1}, {"a2", 2}});
        SymbolDef& main = lib.add("Main", 4, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}});
        // The children span frames 1 to 4, the whole length of Main, so they are present on frame
        // 4, where the root is stopped below.
        main.children = {symbolAt("FinPage", "FinPage", 1, 4), symbolAt("nMc", "nMc", 1, 4),
                         textAt("timetxt", 1, 4),           textAt("scoretxt", 1, 4),
                         textAt("f1", 1, 4),                textAt("f2", 1, 4),
                         textAt("f3", 1, 4),                textAt("f4", 1, 4)};
        ClipPtr root = lib.make("Main");
        Runtime::get().stage().addChild(root);
        root->gotoAndStop(4);
        // Must come before the two calls below, because finPage and nMc look their clips up
        // through FrameClip.
        MainClass::MainMC = MainClass::FrameClip = root;
        finPage()->gotoAndStop("empty");
        nMc()->gotoAndStop("a1");
    }
    ClipPtr finPage() { return MainClass::FrameClip->clip("FinPage"); }
    ClipPtr nMc() { return MainClass::FrameClip->clip("nMc"); }
    std::string screenText(const std::string& name) { return MainClass::FrameClip->text(name)->text(); }

    // Chooses level n (the tile's number) and its record.
    void chooseLevel(int n) {
        // A bare clip without a symbol or a place on the stage; it only carries num.
        // chooseLevel(2) sets num to 2 and ClassRef to globeRef(2).
        auto tile = std::make_shared<Clip>();
        tile->setProp("num", n);
        MainClass::LevelClip = tile;
        MainClass::ClassRef = globeRef(n);
    }
    // Level 1 pairs with LevelScriptState<4>, just as its tables are level4Tables. SetUp calls
    // clearLevels, so each test that wants the fixture registers it again.
    void registerFixtureLevel() { LevelScript::registerLevel(1, FixtureLevel::hooks()); }

    // A store as the device holds it: the stores are forgotten and the file read again.
    platform::Store* reread(const std::string& name) {
        // Use the returned pointer in place of any obtained before this call.
        platform::Store::resetAll();
        return platform::Store::open(name);
    }
    static std::set<std::string> keysOf(const platform::Store& s) {
        std::set<std::string> keys;
        // Keys with a null value count as absent: {"a": 1, "b": null} gives just "a".
        for (auto it = s.data().begin(); it != s.data().end(); ++it)
            if (!it.value().is_null()) keys.insert(it.key());
        return keys;
    }

    std::string dataDir;
    // GoogleTest builds a new fixture object for each test, so symbols and reports start empty.
    // The library outlives TearDown, which lets clips be released first.
    MemLibrary lib;
    std::vector<std::string> reports;
};

}  // namespace gametest
