// Store files that someone else put in the data folder: each is set aside (or read) without a
// crash, a hang or a write outside the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>  // mkfifo
#include <sys/wait.h>  // waitpid: a writer that has finished
#include <unistd.h>    // alarm: a store that blocks start-up fails the test instead of hanging it

#include "support/TempDir.h"
#include "platform/JsonDepth.h"
#include "platform/Settings.h"
#include "platform/Store.h"

using nlohmann::json;
using platform::Store;
namespace fs = std::filesystem;

namespace {

// One test folder: data/ is the game's data folder, outside/victim a file beside it that no
// store operation may touch.
struct Folder {
    // Must stay the first member: data and victim are built from root, and members are initialised
    // in the order of declaration.
    TempDir root;
    std::string data = root.file("data");
    std::string victim = root.file("outside/victim");
    Folder() {
        fs::create_directories(data);
        fs::create_directories(root.file("outside"));
        // The tests compare this text after a save; a change would mean that the save wrote
        // through a planted link.
        TempDir::write(victim, "not yours");
    }
    std::string store(const std::string& name) const { return data + "/" + name + ".json"; }
};

// Builds objects inside objects around the number 1: nested(2) is {"a":{"a":1}}. The number adds
// no level, so nested(kMaxStoredDepth + 1) is just one level over the limit.
std::string nested(size_t depth) {
    std::string s;
    for (size_t i = 0; i < depth; ++i) s += "{\"a\":";
    s += "1";
    s += std::string(depth, '}');
    return s;
}

// Lists the entries by name without following links. Sorted, because a directory iterator promises
// no order and the tests compare lists and use indexes.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Counts line ends, so a message without a final line break would count as 0 lines.
size_t lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// SetAside means that the file is renamed to a corrupt- name and the store opens empty with one
// message. Read means that the content is loaded and nothing is printed.
enum class Outcome { SetAside, Read };

struct HostileStore {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    // Creates the hostile entry at file, the store's own path; the folder is there for rows that
    // also need the victim or a place outside data/.
    std::function<void(const Folder&, const std::string& file)> plant;
    Outcome outcome;
    const char* message;  // in the one line on standard error (SetAside)
};

// Lets gtest print a row by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& o, const HostileStore& c) { return o << c.name; }

// In the brackets row the text holds 100 "[", an escaped quote and a "{". The escaped quote does
// not end the text, so only the outer object counts and the depth is 1.
std::vector<HostileStore> hostileStores() {
    return {
        {"nested_50000_deep", [](const Folder&, const std::string& f) { TempDir::write(f, nested(50000)); },
         Outcome::SetAside, "nests deeper than 16 levels"},
        {"nested_one_level_too_deep",
         [](const Folder&, const std::string& f) { TempDir::write(f, nested(platform::kMaxStoredDepth + 1)); },
         Outcome::SetAside, "nests deeper than 16 levels"},
        {"brackets_inside_texts_do_not_count",
         [](const Folder&, const std::string& f) { TempDir::write(f, "{\"k\":\"" + std::string(100, '[') + "\\\"{\"}"); },
         Outcome::Read, ""},
        {"link_to_dev_zero", [](const Folder&, const std::string& f) { fs::create_symlink("/dev/zero", f); },
         Outcome::SetAside, "is a device"},
        {"fifo", [](const Folder&, const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         Outcome::SetAside, "is a FIFO"},
        {"folder", [](const Folder&, const std::string& f) { fs::create_directory(f); }, Outcome::SetAside,
         "is a folder"},
        {"larger_than_4_mb",
         [](const Folder&, const std::string& f) {
             // The x's alone fill the limit, and the 8 characters around them take the file just
             // past it.
             TempDir::write(f, "{\"k\":\"" + std::string(Store::kMaxFileBytes, 'x') + "\"}");
         },
         Outcome::SetAside, "is larger than 4 MB"},
        {"link_to_a_file_outside_is_read_and_the_save_replaces_the_link",
         [](const Folder& d, const std::string& f) {
             // The content is reached through the link, but the save must put a new file at the
             // link's name and leave this target as it is.
             TempDir::write(d.root.file("outside/store.json"), "{\"k\":1}");
             fs::create_symlink(d.root.file("outside/store.json"), f);
         },
         Outcome::Read, ""},
        {"links_and_folders_planted_at_temporary_names",
         [](const Folder& d, const std::string& f) {
             TempDir::write(f, "{\"k\":1}");
             fs::create_symlink(d.victim, f + ".tmp");
             fs::create_directory(f + ".tmp-1");
             // Has the form of a temporary file of this very process. Regular files of that form
             // are removed on open, but this link has to stay, as the comparison of names at the
             // end shows.
             fs::create_symlink(d.victim, f + ".tmp-" + std::to_string(getpid()) + "-AAAAAA");
         },
         Outcome::Read, ""},
    };
}

class HostileStoreFile : public testing::TestWithParam<HostileStore> {
protected:
    void SetUp() override {
        // Opening a FIFO without a writer can block forever, and /dev/zero never ends. SIGALRM
        // then ends the process after 20 seconds.
        alarm(20);
        platform::Settings::resetCurrent();
        // Drops stores held in memory, so that the next open reads from this test's folder.
        Store::resetAll();
        Store::setDataDir(folder.data);
    }
    void TearDown() override {
        // Cancels the alarm, which would otherwise go off in the middle of a later test.
        alarm(0);
        // Runs while the folder still exists, since the fixture's members are destroyed only after
        // TearDown.
        Store::resetAll();
        Store::setDataDir("");
    }
    Folder folder;
};

TEST_P(HostileStoreFile, IsSetAsideOrReadAndTheSaveStaysInTheDataFolder) {
    const HostileStore& c = GetParam();
    const std::string file = folder.store("adFreeQMR");
    c.plant(folder, file);
    // A failed ASSERT inside plant returns from that function only, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    // Taken after planting and before the open, so it holds just the planted names for the
    // comparison at the end.
    const auto before = namesIn(folder.data);

    testing::internal::CaptureStderr();
    Store* s = Store::open("adFreeQMR");
    std::string err = testing::internal::GetCapturedStderr();
    // Even a file that is set aside gives a usable store, so callers need no separate path for
    // damaged data.
    ASSERT_NE(s, nullptr);

    if (c.outcome == Outcome::SetAside) {
        EXPECT_EQ(s->size(), 0u);
        EXPECT_EQ(lines(err), 1u) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_NE(err.find("moved it to"), std::string::npos) << err;
        // What was there sits beside under a corrupt- name; nothing is left at the store's name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        auto now = namesIn(folder.data);
        // Rows that are set aside plant a single entry, so one name must remain: the renamed one.
        ASSERT_EQ(now.size(), 1u);
        // rfind with position 0 looks only at the start, so a result of 0 means that the name
        // begins with this prefix.
        EXPECT_EQ(now[0].rfind("adFreeQMR.corrupt-", 0), 0u) << now[0];
    } else {
        // The rows that are read all hold the single key "k".
        EXPECT_EQ(s->size(), 1u);
        EXPECT_EQ(err, "");
    }

    // A save works and replaces only the name in the data folder.
    s->set("k", 2);
    ASSERT_TRUE(s->flush());
    // symlink_status looks at the name itself. A plain status would follow a link that was left in
    // place and accept its target as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(TempDir::read(folder.victim), "not yours");
    // Exists only in the row with the link to a file outside. The store now holds 2 for "k", so
    // the old 1 shows that the save did not reach the target.
    if (fs::exists(folder.root.file("outside/store.json"))) {
        EXPECT_EQ(TempDir::read(folder.root.file("outside/store.json")), "{\"k\":1}");
    }
    // Forgets the store in memory, so the value below has to come from the disk.
    Store::resetAll();
    EXPECT_EQ(*Store::open("adFreeQMR")->get("k"), 2);

    // The planted names are still there; besides what was set aside, the save added nothing.
    std::vector<std::string> after, expected = before;
    // The fifo row starts with adFreeQMR.json and ends with that name plus a corrupt- one. Leaving
    // the latter out makes both lists equal, while a leftover temporary file would still show.
    for (const std::string& n : namesIn(folder.data))
        if (n.rfind("adFreeQMR.corrupt-", 0) != 0) after.push_back(n);
    if (std::find(expected.begin(), expected.end(), "adFreeQMR.json") == expected.end())
        expected.push_back("adFreeQMR.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
}

// The last argument names each test after its row, as in ".../fifo", instead of by its index.
INSTANTIATE_TEST_SUITE_P(Stores, HostileStoreFile, testing::ValuesIn(hostileStores()),
                         [](const auto& info) { return std::string(info.param.name); });

// The same store set-up for tests that plant only plain files, so it has no alarm.
class StoreFolder : public testing::Test {
protected:
    void SetUp() override {
        platform::Settings::resetCurrent();
        Store::resetAll();
        Store::setDataDir(folder.data);
    }
    void TearDown() override {
        Store::resetAll();
        Store::setDataDir("");
    }
    Folder folder;
};

TEST_F(StoreFolder, TemporaryFilesOfFinishedWritersAreRemovedOthersStay) {
    const std::string file = folder.store("level4shared");
    TempDir::write(file, "{\"k\":1}");
    const std::string mine = file + ".tmp-" + std::to_string(getpid()) + "-abcdef";
    const std::string running = file + ".tmp-1-abcdef";  // pid 1 always runs
    pid_t child = fork();
    // _exit skips the exit handlers and output buffers that the child shares with the test
    // program.
    if (child == 0) _exit(0);
    // The child must be collected: until then it is a zombie and its process id still counts as in
    // use.
    waitpid(child, nullptr, 0);
    const std::string gone = file + ".tmp-" + std::to_string(child) + "-abcdef";
    for (const std::string& f : {mine, running, gone}) TempDir::write(f, "{\"half");
    const std::string other = folder.store("level5shared") + ".tmp-" + std::to_string(child) + "-abcdef";
    TempDir::write(other, "{");

    // Opening the store does the cleaning. The file with this process's own id goes too, although
    // the process is running.
    ASSERT_EQ(Store::open("level4shared")->size(), 1u);
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other)) << "another store's files wait for that store";
}

TEST_F(StoreFolder, DataNestedTooDeeplyIsNotWritten) {
    Store* s = Store::open("level4shared");
    s->set("k", 1);
    ASSERT_TRUE(s->flush());
    json deep = 1;
    // Moving the value into the next array keeps each step cheap; a copy would repeat all the
    // levels built so far.
    for (int i = 0; i < 100000; ++i) deep = json::array({std::move(deep)});
    s->set("k", std::move(deep));
    testing::internal::CaptureStderr();
    // The refused save must leave the earlier file alone, so after the reset "k" is still 1.
    EXPECT_FALSE(s->flush());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("nests deeper than 16 levels; not saved"), std::string::npos) << err;
    Store::resetAll();
    EXPECT_EQ(*Store::open("level4shared")->get("k"), 1);

    // Right at the limit as written, a value goes through and back.
    json edge = 1;
    // The store's own object takes one level. With the limit of 16 the value gets 15 arrays, which
    // makes exactly 16 in the file.
    for (int i = 0; i < platform::kMaxStoredDepth - 1; ++i) edge = json::array({std::move(edge)});
    Store* again = Store::open("level4shared");
    again->set("k", edge);
    ASSERT_TRUE(again->flush());
    Store::resetAll();
    EXPECT_EQ(*Store::open("level4shared")->get("k"), edge);
}

TEST_F(StoreFolder, ValuesAReaderCouldNotUseAreKeptAsideBeforeTheFirstWrite) {
    const std::string file = folder.store("level4shared");
    // Valid JSON that the store itself loads; only the code that uses "array" can tell that its
    // content does not fit, and it says so with noteUnusable().
    const std::string text = "{\"array\":[999,-1],\"total\":27}";
    TempDir::write(file, text);
    Store* s = Store::open("level4shared");
    s->noteUnusable("array");
    // A repeated note for the same key must not list it twice in the message.
    s->noteUnusable("array");

    s->set("array", json::array());
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s->flush());
    // The second save must add neither another message nor another copy.
    ASSERT_TRUE(s->flush());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1u) << err;
    EXPECT_NE(err.find("cannot use (array)"), std::string::npos) << err;

    auto names = namesIn(folder.data);
    // "corrupt-" sorts before "json", so names[0] is the copy and names[1] the store.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind("level4shared.corrupt-", 0), 0u) << names[0];
    // The copy is the whole original text, so "total" is kept as well, though only "array" was
    // noted.
    EXPECT_EQ(TempDir::read(folder.data + "/" + names[0]), text);
    EXPECT_EQ(json::parse(TempDir::read(file))["array"], json::array());

    // After the game's own write, a note changes nothing: the file holds what the game wrote.
    s->noteUnusable("total");
    ASSERT_TRUE(s->clear());
    EXPECT_EQ(namesIn(folder.data).size(), 2u);
}

TEST_F(StoreFolder, NotesOnAStoreThatWasNotReadFromAFileKeepNothing) {
    // There is no file at this name yet, so a note has no earlier content to keep.
    Store* s = Store::open("level5shared");
    s->set("array", "x");
    s->noteUnusable("array");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(namesIn(folder.data), std::vector<std::string>{"level5shared.json"});
}

TEST(JsonDepth, CountsBracketsOutsideTexts) {
    struct Case {
        const char* text;
        int depth;  // the smallest limit it is within
    };
    // Closing brackets do not take the count below zero: "]]]][" gives 1, not -3. Unclosed
    // brackets count as well, so "[[[" gives 3, and a bracket after an escaped quote is still
    // inside its text.
    const Case cases[] = {
        {"1", 0},       {"[]", 1},       {"{\"a\":[1,[2]]}", 3}, {"\"[[[[\"", 0}, {"[\"\\\"[\"]", 1},
        {"]]]][", 1},   {"[[[", 3},      {"{\"a\":{\"b\":{}}}", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(platform::textDepthWithin(c.text, c.depth));
        // Testing one level less proves that depth is the smallest limit that passes; at 0 there
        // is nothing smaller to try.
        if (c.depth > 0) {
            EXPECT_FALSE(platform::textDepthWithin(c.text, c.depth - 1));
        }
        // With false as the last argument a parse error gives a discarded value instead of an
        // exception. Such rows have no value to measure, so only the text check applies.
        json v = json::parse(c.text, nullptr, false);
        if (v.is_discarded()) continue;
        EXPECT_TRUE(platform::valueDepthWithin(v, c.depth));
        if (c.depth > 0) {
            EXPECT_FALSE(platform::valueDepthWithin(v, c.depth - 1));
        }
    }
}

}  // namespace
