// Stores that parse but hold keys of the wrong type or shape: the readers change nothing in
// memory, and the file as it was is kept aside (one line on standard error) before the game's
// first save writes over it. A store as the game writes it is never kept aside.
#include <filesystem>
#include <fstream>
#include <functional>

#include "ShellTest.h"
#include "com/room/LevelScript.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct IllShapedStore {
    const char* name;
    const char* store;
    const char* file;                  // the store's file as found
    std::function<void()> read;        // the game's reader of the store
    std::function<bool()> unchanged;   // memory as before the read
    std::function<void()> save;        // the game's next write of the store
    bool keptAside;
};

std::ostream& operator<<(std::ostream& o, const IllShapedStore& c) { return o << c.name; }

bool freshResumeTable() {
    for (size_t n = 1; n < MainClass::FrameArr.size(); ++n)
        if (MainClass::FrameArr[n].CurFrame != 0 || MainClass::FrameArr[n].TopCount != 0) return false;
    return MainClass::FrameArr.size() == 5;
}

std::vector<IllShapedStore> illShapedStores() {
    auto mainLoad = [] { MainClass::MainLoadFun(); };
    auto mainSave = [] { MainClass::MainTableSaveFun(); };
    auto level1Load = [] { Globe4::LOADFUN(); };
    auto level1Save = [] { Globe4::SAVEFUN(); };
    auto level2Load = [] { Globe5::LOADFUN(); };
    auto level2Save = [] { Globe5::SAVEFUN(); };
    auto timerLoad = [] { LevelScript::loadTimerStore(1, LevelScriptState<4>::timerFields()); };
    auto timerSave = [] { LevelScript::saveTimerStore(1, LevelScriptState<4>::timerFields()); };
    auto emptyInventory = [] { return Globe4::array.empty() && Globe4::HitProcessArr.size() == 64; };
    return {
        {"resume_table_of_text", "mainshardgthsdfsdvondra", R"({"FrameArr":"x"})", mainLoad, freshResumeTable,
         mainSave, true},
        {"resume_row_too_short", "mainshardgthsdfsdvondra",
         R"({"FrameArr":["",["",3,0,0,false],["",0,0],["",0,0,0,false],["",0,0,0,false]]})", mainLoad,
         freshResumeTable, mainSave, true},
        {"inventory_out_of_range", "level4shared", R"({"array":[999,-1],"total":27})", level1Load, emptyInventory,
         level1Save, true},
        {"flags_as_text", "level4shared", R"({"HitProcessArr":"x","total":27})", level1Load, emptyInventory,
         level1Save, true},
        {"flags_of_level2_as_object", "level5shared", R"({"HitProcessArr":{"a":1}})", level2Load,
         [] { return Globe5::HitProcessArr.size() == 43; }, level2Save, true},
        {"countdown_beyond_its_start", "subLEVEL4shared", R"({"timeCnt":9999,"score":5})", timerLoad,
         [] { return *LevelScriptState<4>::timerFields().timeCnt != 9999; }, timerSave, true},
        {"started_flag_as_number", "subLEVEL4shared", R"({"gametimeStart":1})", timerLoad,
         [] { return !*LevelScriptState<4>::timerFields().gametimeStart; }, timerSave, true},
        {"well_formed_resume_table", "mainshardgthsdfsdvondra",
         R"({"FrameArr":["",["",3,1,2,true],["",0,0,0,false],["",0,0,0,false],["",0,0,0,false]]})", mainLoad,
         [] { return MainClass::FrameArr[1].CurFrame == 3; }, mainSave, false},
        {"keys_the_game_does_not_read", "level4shared", R"({"somethingElse":[1,2,3],"total":27})", level1Load,
         emptyInventory, level1Save, false},
    };
}

class IllShaped : public gametest::GameTest, public testing::WithParamInterface<IllShapedStore> {};

size_t keptAside(const std::string& dir, const std::string& store, std::string* bytes) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(store + ".corrupt-", 0) == 0) {
            ++n;
            std::ifstream in(e.path(), std::ios::binary);
            *bytes = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return n;
}

TEST_P(IllShaped, ChangesNothingAndIsKeptAsideBeforeTheFirstSave) {
    const IllShapedStore& c = GetParam();
    Globe4::reset_fun();
    Globe5::reset_fun();
    std::ofstream(dataDir + "/" + c.store + ".json", std::ios::binary) << c.file;

    c.read();
    EXPECT_TRUE(c.unchanged());
    testing::internal::CaptureStderr();
    c.save();
    c.read();
    c.save();  // read again after the save: the file now holds what the game wrote
    std::string err = testing::internal::GetCapturedStderr();

    std::string aside;
    const size_t copies = keptAside(dataDir, c.store, &aside);
    if (c.keptAside) {
        EXPECT_EQ(copies, 1u);
        EXPECT_EQ(aside, c.file);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("cannot use"), std::string::npos) << err;
    } else {
        EXPECT_EQ(copies, 0u);
        EXPECT_EQ(err, "");
    }
    // The save went through.
    EXPECT_TRUE(json::parse(std::ifstream(dataDir + "/" + c.store + ".json"), nullptr, false).is_object());
}

INSTANTIATE_TEST_SUITE_P(Stores, IllShaped, testing::ValuesIn(illShapedStores()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
