// The content loader's JSON tree: the quick parser gives what nlohmann gives, value for value
// and bit for bit, or refuses the text (which then goes nlohmann's way).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/JsonTree.h"

using display::JsonTree;
using Value = JsonTree::Value;

namespace {

::testing::AssertionResult sameTree(const Value& a, const Value& b, const std::string& where = "root") {
    // Prefixes the path to the differing node, such as "root/children/0", which grows by a key or
    // an index at each level.
    auto differ = [&](const std::string& what) { return ::testing::AssertionFailure() << where << ": " << what; };
    // Kinds are compared first, so the checks below need to ask only a for its kind before reading
    // text, flag or number from both.
    if (a.kind != b.kind) return differ("kinds differ");
    if (a.key != b.key) return differ("keys '" + std::string(a.key) + "' and '" + std::string(b.key) + "'");
    if (a.isString() && a.text != b.text) return differ("texts differ");
    if (a.isBoolean() && a.flag != b.flag) return differ("booleans differ");
    // Comparing bytes tells 0 from -0, which == would treat as equal.
    if (a.isNumber() && std::memcmp(&a.number, &b.number, sizeof(double)) != 0) {
        std::ostringstream o;
        // Seventeen significant digits are enough to tell any two different doubles apart in the
        // message.
        o.precision(17);
        o << a.number << " against " << b.number;
        return differ(o.str());
    }
    if (a.size() != b.size()) return differ("sizes differ");
    // Children are paired by position, so two objects with the same members in a different order
    // count as different.
    for (size_t i = 0; i < a.size(); ++i) {
        auto r = sameTree(a[i], b[i], where + "/" + (a.isObject() ? std::string(a[i].key) : std::to_string(i)));
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// The quick tree of text beside nlohmann's.
::testing::AssertionResult sameAsNlohmann(const std::string& text) {
    JsonTree quick;
    // A refusal is a failure here, so callers must pass text within the quick parser's range. It
    // must also be valid JSON, since nlohmann's parse throws otherwise.
    if (!quick.parse(text)) return ::testing::AssertionFailure() << "refused: " << text;
    JsonTree slow = JsonTree::fromJson(nlohmann::json::parse(text));
    return sameTree(quick.root(), slow.root());
}

TEST(JsonTreeTest, PlainContentGivesNlohmannsTree) {
    // The numbers include integers too long for a double to hold exactly, one too long for 64
    // bits, a negative zero and values at both ends of the double's range.
    const std::vector<std::string> texts = {
        R"({"frames": 12, "labels": {"open": 5, "closed": 1}, "stopped": true, "stops": [5, 12]})",
        R"({"children": [{"name": "hit", "draw": [{"rect": [0, 0, 40.5, 20], "fill": "#102030"}]}]})",
        R"( [ 1 , -2 , 0 , -0 , -0.0 , 0.5 , -0.25 , 12.125 , 1e2 , 2E-3 , -1.5e+3 , 1E0 ] )",
        R"(["", true, false, null, {}, [], [[]], {"a": {}}, "x y z"])",
        R"({"z": 1, "a": 2, "m": 3, "_comment": "kept sorted as nlohmann keeps objects"})",
        "{\"tab\":\t1,\r\n\"nl\":\n2}",
        R"([123456789012345, 1234567890123456789, 99999999999999999999, 0.1, 0.2, 0.3])",
        R"([0.30000000000000004, 1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308])",
        R"([0.0000000000000000000001, 0.00000000000000000000001, 3.141592653589793, 1.5e-7])",
        "7",
        R"("a lone string")",
    };
    for (const std::string& t : texts) EXPECT_TRUE(sameAsNlohmann(t)) << t;
}

TEST(JsonTreeTest, RefusesWhatOnlyNlohmannMayJudge) {
    // Refused does not mean invalid: the first three texts are good JSON that nlohmann accepts,
    // and so is the last, whose brackets balance but nest deeper than kMaxDepth.
    const std::vector<std::string> texts = {
        R"({"text": "an \"escaped\" quote"})",  // escapes
        "{\"text\": \"caf\xc3\xa9\"}",          // outside ASCII
        R"({"a": 1, "a": 2})",                  // a key twice
        R"([1e400])",                           // beyond a double
        R"({"a": 1,})",                         // bad JSON from here on
        R"([1 2])",
        R"({"a" 1})",
        R"([01])",
        R"([1.])",
        R"([.5])",
        R"([-])",
        R"([1e])",
        R"([tru])",
        R"([nul])",
        R"({"a": 1} x)",
        "{\"a\": \"line\nbreak\"}",
        "",
        "[",
        std::string(JsonTree::kMaxDepth + 2, '[') + std::string(JsonTree::kMaxDepth + 2, ']'),
    };
    for (const std::string& t : texts) {
        JsonTree tree;
        EXPECT_FALSE(tree.parse(t)) << t;
    }
}

TEST(JsonTreeTest, ATreeParsesOneTextAfterAnother) {
    JsonTree tree;
    ASSERT_TRUE(tree.parse(R"({"a": [1, 2, 3], "b": {"c": true}})"));
    // This text breaks off after the key "a", so the next parse has to start clean both after a
    // success and after a failure.
    ASSERT_FALSE(tree.parse(R"({"a": )"));
    ASSERT_TRUE(tree.parse(R"({"x": [4]})"));
    ASSERT_TRUE(tree.root().isObject());
    ASSERT_EQ(tree.root().size(), 1u);
    const Value* x = tree.root().find("x");
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->size(), 1u);
    EXPECT_EQ((*x)[0].number, 4);
    // A missing key gives a null pointer from find, but a value of kind null from get, which can
    // be queried without a check.
    EXPECT_EQ(tree.root().find("a"), nullptr);
    EXPECT_TRUE(tree.root().get("a").isNull());
}

TEST(JsonTreeTest, ParseEachHandsOverOneMemberAtATimeInTheOrderWritten) {
    const std::string text = R"({"symbols": {"Zed": {"frames": 2, "stops": [1]}, "Alpha": [1, {"b": "c"}], "Mid": 0.5}})";
    std::vector<std::string> names;
    JsonTree tree;
    // Members come in written order, Zed before Alpha, unlike the sorted members of a parsed tree.
    // The name is a separate argument, and value's own key must match that of a root built from
    // the bare value.
    ASSERT_TRUE(tree.parseEach(text, "symbols", [&](std::string_view name, const Value& value) {
        names.emplace_back(name);
        nlohmann::json whole = nlohmann::json::parse(text);
        JsonTree slow = JsonTree::fromJson(whole["symbols"][std::string(name)]);
        EXPECT_TRUE(sameTree(value, slow.root())) << name;
    }));
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Alpha", "Mid"}));

    struct Refused {
        const char* text;
        size_t before;  // members handed over before the refusal
    };
    // Members are handed over as the text is read, so a refusal can come after some were already
    // delivered. In the fourth text A is handed over before the escape in B is met; a caller must
    // be ready to discard such members.
    const std::vector<Refused> refused = {
        {R"({"symbols": {"A": 1}, "extra": 2})", 1},
        {R"({"other": {"A": 1}})", 0},
        {R"({"symbols": [1]})", 0},
        {R"({"symbols": {"A": 1, "B": "\u0041"}})", 1},
        {R"({"symbols": {"A": 1, "B": }})", 1},
        {R"({"symbols": {"A": 1}} [])", 1},
    };
    for (const Refused& r : refused) {
        size_t handed = 0;
        EXPECT_FALSE(tree.parseEach(r.text, "symbols", [&](std::string_view, const Value&) { ++handed; })) << r.text;
        EXPECT_EQ(handed, r.before) << r.text;
    }
}

TEST(JsonTreeTest, DeepDocumentsFromNlohmannAreCopiedWithoutRecursion) {
    // A copy that called itself for each level would need 200000 nested calls, enough to risk the
    // stack.
    constexpr int kDepth = 200000;
    std::string text = std::string(kDepth, '[') + "1" + std::string(kDepth, ']');
    nlohmann::json doc = nlohmann::json::parse(text);
    JsonTree tree = JsonTree::fromJson(doc);
    const Value* v = &tree.root();
    int depth = 0;
    // Walked in a loop because sameTree recurses once per level.
    while (v->isArray()) {
        ASSERT_EQ(v->size(), 1u);
        v = &(*v)[0];
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(v->number, 1);
}

// Every file of the game's content, parsed whole both ways.
TEST(JsonTreeTest, TheGamesContentGivesNlohmannsTree) {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(FOURDOORS_CONTENT_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode keeps the bytes as they are, with no newline translation.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // Content the quick parser refuses fails here too, so an escape or a non-ASCII character
        // in a file breaks this test even though nlohmann would read it.
        EXPECT_TRUE(sameAsNlohmann(ss.str())) << e.path();
        ++files;
    }
    // Without this, a folder holding no .json files would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
