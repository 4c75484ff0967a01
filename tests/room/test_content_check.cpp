// The game's own checks of the drawn content: inventory icons and slots, loose-item names.
#include <gtest/gtest.h>

#include <string>

#include "com/room/ContentCheck.h"
#include "support/LevelTables.h"

namespace {

// The checks read each level's scene symbol and pieced items from the registered tables.
class LevelTablesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { registerBuiltinLevelTables(); }
};
// gtest runs a global environment's SetUp before the first test, so the tables are registered by
// the time any check reads them. gtest owns the object; the pointer exists only to make the
// registration happen during static initialisation.
[[maybe_unused]] ::testing::Environment* const kTables =
    ::testing::AddGlobalTestEnvironment(new LevelTablesEnvironment);

// A strip whose content clips (content4 to content7) hold icons md1..mdN and slots nn0..nn(N-1)
// for their level's N items, minus the name `drop` in level 1's, and a level-1 scene whose view
// holds the given loose items.
std::string fixture(const std::string& drop, const std::string& looseItems) {
    // Item counts of levels 1 to 4, indexed by level - 1. Level 1 has 27, so its icons run md1 to
    // md27 and its slots nn0 to nn26, and obj28_0 is the first number past its end.
    const int items[] = {27, 29, 18, 43};
    std::string symbols, strip;
    for (int level = 1; level <= 4; ++level) {
        std::string content;
        for (int n = 1; n <= items[level - 1]; ++n) {
            std::string md = "md" + std::to_string(n), nn = "nn" + std::to_string(n - 1);
            bool own = level == 1;
            if (!own || drop != md) content += R"({"name":")" + md + R"(","symbol":"Icon"},)";
            if (!own || drop != nn)
                content += R"({"name":")" + nn + R"(","draw":[{"rect":[0,0,10,10],"fill":"#000000"}]},)";
        }
        // Each entry was written with a comma after it and JSON allows none at the end. The string
        // can't be empty here: the smallest level has 18 items and at most one name is left out.
        content.pop_back();
        std::string name = "Content" + std::to_string(level + 3);
        symbols += R"(")" + name + R"(":{"children":[)" + content + "]},";
        strip += R"({"name":"content)" + std::to_string(level + 3) + R"(","symbol":")" + name + R"("},)";
    }
    strip.pop_back();
    std::string loose;
    // Splits the list at its commas: for "obj24_0,obj5_1" the first name ends at 7 and the next
    // starts at 8. An empty list adds nothing.
    for (size_t i = 0; i < looseItems.size();) {
        size_t j = looseItems.find(',', i);
        if (j == std::string::npos) j = looseItems.size();
        // The comma comes first because these entries follow m1 in the view's child list.
        loose += R"(,{"name":")" + looseItems.substr(i, j - i) + R"(","symbol":"Icon"})";
        i = j + 1;
    }
    return R"({"symbols":{)" + symbols + R"(
      "Icon":{"children":[{"draw":[{"rect":[0,0,10,10],"fill":"#ffffff"}]}]},
      "Strip":{"children":[)" + strip + R"(]},
      "MainTimeline":{"frames":4,"children":[{"name":"pannals","symbol":"Strip"}]},
      "View":{"children":[{"name":"m1","symbol":"Icon"})" + loose + R"(]},
      "LevelMClip4":{"children":[{"name":"Clip1","symbol":"View"}]}}})";
}

std::vector<std::string> check(const std::string& json) {
    display::Library lib;
    lib.loadText(json, "fixture.json");
    lib.validate();
    return checkGameContent(lib);
}

}  // namespace

// Covers both accepted forms: a whole item with digit 0 (item 24) and pieces with digits 1 to 3
// (items 5 and 3).
TEST(ContentCheck, SoundContentPasses) {
    EXPECT_TRUE(check(fixture("", "obj24_0,obj5_1,obj3_3")).empty());
}

TEST(ContentCheck, ReportsEachProblemWithTheSymbolAndTheName) {
    struct Case {
        const char* what;
        std::string json;
        std::string expected;
    } cases[] = {
        {"missing icon", fixture("md12", "obj24_0"), "symbol 'Content4': no icon 'md12'"},
        {"missing slot", fixture("nn26", "obj24_0"), "symbol 'Content4': no slot 'nn26'"},
        {"item number beyond the level", fixture("", "obj28_0"), "loose item 'obj28_0'"},
        {"item number 0", fixture("", "obj0_0"), "loose item 'obj0_0'"},
        {"piece of a whole item", fixture("", "obj24_1"), "loose item 'obj24_1'"},
        {"piece digit beyond three", fixture("", "obj5_4"), "loose item 'obj5_4'"},
        {"no underscore", fixture("", "obj245"), "loose item 'obj245'"},
        {"three-digit number", fixture("", "obj100_0"), "loose item 'obj100_0'"},
    };
    // Each fixture has exactly one defect, so a second problem would be a false report. The ASSERT
    // also stops the test before problems[0] is read from an empty list.
    for (const auto& c : cases) {
        auto problems = check(c.json);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(ContentCheck, TheGameContentIsSound) {
    display::Library lib;
    lib.loadDir(FOURDOORS_CONTENT_DIR);
    lib.validate();
    auto problems = checkGameContent(lib);
    // The message is built only when the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}
