// The content loader: what a good file turns into, and the messages bad content gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "display/Content.h"
#include "display/Runtime.h"

using namespace display;

namespace {

// Feeds JSON to Library in three ways, as text, as a single file and as a whole folder, and checks
// both what comes out and how bad input is refused. Good content is read back first as symbol
// definitions with their placements, then as a live clip made by create. Bad content comes from
// tables that pair a JSON text with fragments the ContentError message must contain. References
// between symbols are checked by a separate validate call, which has to follow the last loadText
// or loadFile because a file may name symbols that a later one defines.
const std::string kData = FOURDOORS_TEST_DATA;

class ContentTest : public ::testing::Test {
protected:
    // The Runtime is one shared instance reached through get(), so without this reset the state
    // one test leaves behind would reach the next.
    void SetUp() override { Runtime::get().reset(); }
};

// The names come out in child order, so comparing the list checks both which children exist and
// how they are ordered. A child without a name shows up as an empty string, as the door's artwork
// does.
std::vector<std::string> childNames(const Clip& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) out.push_back(ch->name);
    return out;
}

// Texts with escapes or letters outside ASCII take the slower road through the loader; what they
// load as is the same as plain text would be.
TEST_F(ContentTest, EscapedAndPlainTextsLoadAlike) {
    struct Case {
        const char* written;
        std::string loaded;
    };
    const std::vector<Case> cases = {
        {R"("plain")", "plain"},
        {R"("a \"quote\" and a \\")", "a \"quote\" and a \\"},
        {R"("two\nlines")", "two\nlines"},
        {R"("\u00e9t\u00e9")", "\xc3\xa9t\xc3\xa9"},
        {"\"\xc3\xa9t\xc3\xa9\"", "\xc3\xa9t\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Library lib;
        // The text under test sits between ordinary numbers and is followed by a second symbol, so
        // the checks below also show that loading picks up at the right place after an escaped
        // string.
        lib.loadText(std::string(R"({"symbols": {"Sign": {"frames": 2, "children": [{"name": "t", "frames": [1, 2], "x": 0.1,)") +
                         R"( "text": {"text": )" + c.written + R"(, "size": 12.5}}]}, "Post": {}}})",
                     "sign.json");
        SymbolPtr sign = lib.find("Sign");
        ASSERT_TRUE(sign);
        ASSERT_TRUE(lib.find("Post"));
        ASSERT_EQ(sign->children.size(), 1u);
        const Placement& t = sign->children[0];
        ASSERT_TRUE(t.text);
        EXPECT_EQ(t.text->text, c.loaded);
        EXPECT_EQ(t.text->fontSize, 12.5);
        // EXPECT_EQ allows no tolerance. 0.1 has no exact binary form, so this holds only if the
        // loader rounds it to the same double as the compiler does.
        EXPECT_EQ(t.x, 0.1);
        EXPECT_EQ(t.to, 2);
    }
}

TEST_F(ContentTest, DoorLoadsWithItsFramesLabelsAndChildren) {
    Library lib;
    lib.loadFile(kData + "/door.json");
    lib.validate();
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Door", "Knob", "Picture"}));

    SymbolPtr def = lib.find("Door");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->file, kData + "/door.json");
    EXPECT_EQ(def->frames, 3);
    EXPECT_TRUE(def->stopped);
    ASSERT_TRUE(def->mask);
    EXPECT_DOUBLE_EQ(def->mask->h, 200);
    // This must stop the test on failure, because the code below indexes children 0 to 3 and would
    // read past the end of a shorter list.
    ASSERT_EQ(def->children.size(), 4u);

    const Placement& art = def->children[0];
    ASSERT_TRUE(art.drawing);
    const Primitive& door = art.drawing->prims.at(0);
    EXPECT_EQ(door.kind, Primitive::Kind::RoundRect);
    EXPECT_DOUBLE_EQ(door.radius, 6);
    EXPECT_EQ(door.fill.kind, Fill::Kind::Linear);
    // One channel is sampled from the first gradient colour, another from the second and a third
    // from the stroke, so swapped colours or channels are likely to show.
    EXPECT_EQ(door.fill.c1.r, 0x7a);
    EXPECT_EQ(door.fill.c2.b, 0x10);
    EXPECT_DOUBLE_EQ(door.stroke.width, 3);
    EXPECT_EQ(door.stroke.color.g, 0x20);
    EXPECT_EQ(art.from, 1);
    // The span 1 to 1 keeps the artwork on the first frame only, which is why a created door loses
    // it on moving to frame 2.
    EXPECT_EQ(art.to, 1);

    const Placement& knob = def->children[1];
    EXPECT_EQ(knob.symbol, "Knob");
    EXPECT_DOUBLE_EQ(knob.scaleX, 1.5);
    EXPECT_DOUBLE_EQ(knob.scaleY, 1);
    ASSERT_EQ(knob.filters.size(), 1u);
    EXPECT_DOUBLE_EQ(knob.filters[0].blur, 6);
    EXPECT_EQ(def->children[2].from, 3);  // a single frame number

    const Placement& label = def->children[3];
    ASSERT_TRUE(label.text);
    EXPECT_EQ(label.text->text, "Open");
    EXPECT_EQ(label.text->align, Align::Center);
    EXPECT_TRUE(label.text->bold);
    EXPECT_EQ(label.text->color.a, 0x80);
    EXPECT_FALSE(label.visible);
    // The field is optional, so comparing with an optional that holds false tells an explicit
    // false in the file from a key that was left out.
    EXPECT_EQ(label.mouseEnabled, std::optional<bool>(false));
    EXPECT_DOUBLE_EQ(label.alpha, 0.5);
    EXPECT_EQ(label.from, 1);  // default span: the whole clip
    EXPECT_EQ(label.to, 3);

    const Primitive& knobArt = lib.find("Knob")->children[0].drawing->prims.at(0);
    EXPECT_EQ(knobArt.kind, Primitive::Kind::Ellipse);
    EXPECT_EQ(knobArt.fill.kind, Fill::Kind::Radial);
    EXPECT_EQ(lib.find("Knob")->children[0].drawing->prims.at(1).kind, Primitive::Kind::Line);

    const Primitive& img = lib.find("Picture")->children[0].drawing->prims.at(0);
    EXPECT_EQ(img.kind, Primitive::Kind::Image);
    // The name is searched for inside the stored path rather than compared as a whole, so a folder
    // in front of it does not matter.
    EXPECT_NE(img.image.find("redblue.png"), std::string::npos);
}

TEST_F(ContentTest, CreatedClipFollowsTheSymbol) {
    Library lib;
    lib.loadFile(kData + "/door.json");
    lib.validate();
    ClipPtr door = lib.create("Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->totalFrames(), 3);
    EXPECT_EQ(door->currentFrame(), 1);
    // A clip of three frames would start out playing; this one stands still because its symbol is
    // marked as stopped.
    EXPECT_FALSE(door->isPlaying());
    EXPECT_EQ(door->currentLabel(), "a1");
    EXPECT_EQ(door->frameOfLabel("open"), 2);
    ASSERT_TRUE(door->mask);
    // The symbol has four placements but frame 1 shows three children: the second knob's span
    // starts at frame 3, so it does not exist yet.
    EXPECT_EQ(childNames(*door), (std::vector<std::string>{"", "knob", "label"}));
    ObjPtr knob = door->getChildByName("knob");
    EXPECT_DOUBLE_EQ(knob->x, 64);
    EXPECT_EQ(knob->filters.size(), 1u);
    EXPECT_FALSE(door->getChildByName("label")->visible);

    door->gotoAndStop("open");  // the artwork's span has ended, the knob stays
    EXPECT_EQ(childNames(*door), (std::vector<std::string>{"knob", "label"}));
    EXPECT_DOUBLE_EQ(door->getChildByName("knob")->x, 64);
    door->gotoAndStop(3);  // the other knob
    // The name now leads to a different placement, at x 16 instead of 64. Two placements may share
    // a name because their spans have no frame in common; the loader refuses them otherwise.
    EXPECT_DOUBLE_EQ(door->getChildByName("knob")->x, 16);

    // Creating an unknown symbol throws, whereas find answers an unknown name with an empty
    // pointer.
    EXPECT_THROW(lib.create("Window"), ContentError);
}

TEST_F(ContentTest, LoadDirLoadsEveryFileAndChecksThem) {
    Library lib;
    lib.loadDir(kData);
    EXPECT_TRUE(lib.find("Door"));
    EXPECT_TRUE(lib.find("Scene"));
    // The folder must come back exactly as it was passed in.
    EXPECT_EQ(lib.dir(), kData);
}

// One text to refuse and what its message must say. The fragments are searched for independently,
// so neither their order nor the wording between them is fixed by the tests.
struct BadCase {
    const char* title;
    const char* json;
    std::vector<std::string> words;  // each must be in the message
};

// Content that must be refused when its file loads.
const std::vector<BadCase>& loadCases() {
    static const std::vector<BadCase> cases = {
        {"syntax", "{\"symbols\": {\n  \"Lamp\": {\n    \"frames\": 2,,\n  }\n}}", {"case.json", "line 3", "JSON"}},
        {"not an object", "[1, 2]", {"case.json", "symbols"}},
        {"wrong type", R"({"symbols": {"Lamp": {"frames": "two"}}})", {"Lamp", "'frames'", "number"}},
        {"unknown key", R"({"symbols": {"Lamp": {"frame": 2}}})", {"Lamp", "unknown key 'frame'"}},
        {"label twice", R"({"symbols": {"Lamp": {"frames": 2, "labels": {"a1": 1, "a1": 2}}}})",
         {"Lamp", "label 'a1' used twice"}},
        {"two labels on a frame", R"({"symbols": {"Lamp": {"frames": 2, "labels": {"a1": 1, "on": 1}}}})",
         {"Lamp", "two labels on frame 1"}},
        {"label past the end", R"({"symbols": {"Lamp": {"frames": 2, "labels": {"a3": 3}}}})",
         {"Lamp", "label 'a3'", "outside frames 1..2"}},
        {"span past the end",
         R"({"symbols": {"Lamp": {"frames": 2, "children": [{"name": "glass", "symbol": "X", "frames": [1, 3]}]}}})",
         {"Lamp", "child 1 'glass'", "span [1, 3]", "outside frames 1..2"}},
        {"span before frame 1",
         R"({"symbols": {"Lamp": {"frames": 2, "children": [{"symbol": "X", "frames": [0, 1]}]}}})",
         {"Lamp", "child 1", "outside"}},
        {"same names overlap",
         R"({"symbols": {"Lamp": {"frames": 4, "children": [
              {"name": "bulb", "symbol": "X", "frames": [1, 2]},
              {"name": "bulb", "symbol": "Y", "frames": [2, 4]}]}}})",
         {"Lamp", "two children named 'bulb'", "[1, 2]", "[2, 4]"}},
        {"missing image", R"({"symbols": {"Lamp": {"children": [{"draw": [{"image": "nope.png", "box": [0, 0, 4, 4]}]}]}}})",
         {"Lamp", "image file 'nope.png' not found"}},
        {"bad colour", R"({"symbols": {"Lamp": {"children": [{"draw": [{"rect": [0, 0, 4, 4], "fill": "#12345"}]}]}}})",
         {"Lamp", "bad colour", "#12345"}},
        {"line without stroke", R"({"symbols": {"Lamp": {"children": [{"draw": [{"line": [0, 0, 4, 4]}]}]}}})",
         {"Lamp", "line needs a 'stroke'"}},
        {"two kinds of child",
         R"({"symbols": {"Lamp": {"children": [{"name": "x", "symbol": "X", "draw": []}]}}})",
         {"Lamp", "child 1 'x'", "exactly one"}},
        {"unknown primitive", R"({"symbols": {"Lamp": {"children": [{"draw": [{"circle": [0, 0, 4]}]}]}}})",
         {"Lamp", "needs one of rect"}},
        {"odd polygon", R"({"symbols": {"Lamp": {"children": [{"draw": [{"poly": [0, 0, 4, 4, 5]}]}]}}})",
         {"Lamp", "'poly'"}},
        {"gradient of one colour",
         R"({"symbols": {"Lamp": {"children": [{"draw": [{"rect": [0, 0, 4, 4], "fill": {"linear": ["#000000"]}}]}]}}})",
         {"Lamp", "two colours"}},
        {"symbol twice in a file", R"({"symbols": {"Lamp": {}, "Lamp": {"frames": 2}}})", {"Lamp", "defined twice"}},
        {"child key of wrong type", R"({"symbols": {"Lamp": {"children": [{"symbol": "X", "visible": 1}]}}})",
         {"Lamp", "'visible'", "true or false"}},
    };
    return cases;
}

TEST_F(ContentTest, BadContentIsRefusedWithFileSymbolAndProblem) {
    for (const BadCase& c : loadCases()) {
        SCOPED_TRACE(c.title);
        Library lib;
        try {
            lib.loadText(c.json, "case.json");
            // Reached only when nothing was thrown. The message checks sit in the catch block and
            // would otherwise be skipped without a failure. ADD_FAILURE does not return, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            std::string msg = e.what();
            EXPECT_EQ(e.file(), "case.json");
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(msg.rfind("case.json: ", 0), 0u) << msg;
            for (const std::string& w : c.words) EXPECT_NE(msg.find(w), std::string::npos) << "'" << w << "' in: " << msg;
        }
        EXPECT_TRUE(lib.symbolNames().empty());  // nothing of a refused file is kept
    }
}

// Content that loads but whose references are wrong once every file is in.
TEST_F(ContentTest, ValidateFindsUnknownSymbolsAndCycles) {
    struct Case {
        const char* title;
        const char* json;
        std::vector<std::string> words;
    };
    // A reported cycle ends on the symbol it began with: A holds B and B holds A, which gives A ->
    // B -> A. A symbol that holds itself directly is the shortest form, Room -> Room.
    const std::vector<Case> cases = {
        {"unknown symbol", R"({"symbols": {"Room": {"children": [{"name": "g", "symbol": "Ghost"}]}}})",
         {"case.json", "Room", "child 1 'g'", "unknown symbol 'Ghost'"}},
        {"contains itself", R"({"symbols": {"Room": {"children": [{"symbol": "Room"}]}}})",
         {"case.json", "Room", "contains itself", "Room -> Room"}},
        {"cycle through another",
         R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
         {"case.json", "contains itself", "A -> B -> A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Library lib;
        // The load stays outside the try block because these texts must load. A ContentError
        // thrown here fails the test as an uncaught exception instead of passing for a refusal by
        // validate.
        lib.loadText(c.json, "case.json");
        try {
            lib.validate();
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            std::string msg = e.what();
            for (const std::string& w : c.words) EXPECT_NE(msg.find(w), std::string::npos) << "'" << w << "' in: " << msg;
        }
    }
}

TEST_F(ContentTest, ReferencesAcrossFilesResolveAndDuplicatesAcrossFilesAreRefused) {
    Library lib;
    lib.loadText(R"({"symbols": {"Room": {"children": [{"name": "lamp", "symbol": "Lamp"}]}}})", "level1.json");
    lib.loadText(R"({"symbols": {"Lamp": {"frames": 2, "stopped": true}}})", "shared.json");
    // Room was loaded before the file that defines Lamp, so loading alone must accept the open
    // reference; by now both files are in and it resolves.
    EXPECT_NO_THROW(lib.validate());
    ClipPtr room = lib.create("Room");
    // The child is looked up by its instance name, lamp, not by the name of its symbol, Lamp.
    ASSERT_TRUE(room->clip("lamp"));
    EXPECT_EQ(room->clip("lamp")->totalFrames(), 2);

    try {
        // Other comes first and has nothing wrong with it, so it shows whether a file is taken as
        // a whole: the clash on Lamp must keep Other out as well.
        lib.loadText(R"({"symbols": {"Other": {}, "Lamp": {}}})", "level2.json");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        std::string msg = e.what();
        EXPECT_EQ(e.symbol(), "Lamp");
        EXPECT_NE(msg.find("level2.json"), std::string::npos) << msg;
        // Both files have to be named, the one being loaded and the one that defined Lamp earlier,
        // so that the reader can find the two definitions.
        EXPECT_NE(msg.find("shared.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("two files"), std::string::npos) << msg;
    }
    EXPECT_FALSE(lib.find("Other"));  // the refused file left nothing behind
}

// A folder is read side by side but must report what loading its files one by one in name
// order reports first.
TEST_F(ContentTest, LoadDirReportsTheFirstProblemInFileNameOrder) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* title;
        Files files;
        std::string expected;  // in the message
    };
    const std::string lamp = R"({"symbols": {"Lamp": {}}})";
    // In the first case c.json is cut short and Zed has a bad key, yet the clash on Lamp must win:
    // b.json sorts before c.json, and Lamp stands before Zed. The second case turns this round, as
    // Bad stands before Lamp and its wrong type is reported. 1e400 is sound JSON but lies beyond
    // the largest double, about 1.8e308.
    const std::vector<Case> cases = {
        {"a symbol of an earlier file before a later problem",
         {{"c.json", "{\"symbols\": {"}, {"a.json", lamp},
          {"b.json", R"({"symbols": {"Aaa": {"frames": 1}, "Lamp": {}, "Zed": {"frame": 2}}})"}},
         "b.json: symbol 'Lamp': defined in two files"},
        {"a problem before a symbol of an earlier file",
         {{"a.json", lamp}, {"b.json", R"({"symbols": {"Bad": {"frames": "x"}, "Lamp": {}}})"}},
         "b.json: symbol 'Bad': 'frames'"},
        {"bad JSON inside a symbol",
         {{"a.json", lamp}, {"b.json", "{\"symbols\": {\n\"B\": {},\n\"C\": {\"frames\": 2,,}}}"}},
         "b.json: line 3: bad JSON"},
        {"a label twice", {{"b.json", R"({"symbols": {"L": {"frames": 2, "labels": {"a": 1, "a": 2}}}})"}},
         "b.json: symbol 'L': label 'a' used twice"},
        {"a symbol twice in a file", {{"b.json", R"({"symbols": {"L": {}, "M": {}, "L": {}}})"}},
         "b.json: symbol 'L': symbol defined twice"},
        {"an unknown key at the top", {{"b.json", R"({"symbols": {"L": {}}, "extra": 1})"}},
         "unknown key 'extra' in the file"},
        {"a number beyond a double",
         {{"b.json", R"({"symbols": {"L": {"children": [{"text": {"text": "a"}, "x": 1e400}]}}})"}},
         "b.json: bad JSON: number overflow parsing '1e400'"},
        {"escaped text, then a problem",
         {{"b.json", R"({"symbols": {"A": {"children": [{"text": {"text": "\u0041\n"}}]}, "B": {"frames": 0}}})"}},
         "b.json: symbol 'B': 'frames' must be from 1"},
    };
    namespace fs = std::filesystem;
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.title);
        fs::path dir = fs::path(::testing::TempDir()) / ("content_order_" + std::to_string(n));
        // Files left by a run that broke off would be loaded along with this case's own and could
        // change which problem comes first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string> names;
        for (const auto& [name, text] : c.files) {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is read.
            std::ofstream(dir / name) << text;
            names.push_back((dir / name).string());
        }
        // The paths share one folder, so sorting them whole gives file name order whatever order
        // the case lists them in.
        std::sort(names.begin(), names.end());
        // Holds the reference message from loading in order. If nothing throws it stays empty, and
        // the search for the expected text then fails.
        std::string oneByOne;
        try {
            Library lib;
            for (const std::string& f : names) lib.loadFile(f);
        } catch (const ContentError& e) {
            oneByOne = e.what();
        }
        EXPECT_NE(oneByOne.find(c.expected), std::string::npos) << oneByOne;
        // Reading side by side can finish in a different order from run to run, so a single pass
        // might be luck. The whole message must match the one from loading in order, not just a
        // fragment.
        for (int run = 0; run < 3; ++run) {
            Library lib;
            try {
                lib.loadDir(dir.string());
                ADD_FAILURE() << "accepted";
            } catch (const ContentError& e) {
                EXPECT_EQ(std::string(e.what()), oneByOne);
            }
        }
        fs::remove_all(dir);
    }
}

TEST_F(ContentTest, MissingFileAndFolderAreErrors) {
    Library lib;
    // A path that does not exist gives the same exception type as bad content, so one handler
    // covers both.
    EXPECT_THROW(lib.loadFile(kData + "/no-such.json"), ContentError);
    EXPECT_THROW(lib.loadDir(kData + "/no-such-folder"), ContentError);
}

}  // namespace
