/*
 * Checks that a named store brings JSON values back unchanged from disk and that a failed write, a
 * damaged file or a bad name does no harm to stored data. A fixture points Store at a temporary
 * folder. Most tests fill a store through data(), flush it and reopen it, so that what they
 * compare was read from the file and not left in memory. The open stores, the data folder, the
 * synced mode and the pending crash point are set through static calls and shared by the tests, so
 * a test that changes the mode or the environment puts it back itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <signal.h>        // SIGXFSZ, ignored while the file size limit stands in for a full disk
#include <sys/resource.h>  // setrlimit(RLIMIT_FSIZE)

#include "support/TempDir.h"
#include "platform/Settings.h"
#include "platform/Store.h"

using nlohmann::json;
using platform::Store;
namespace fs = std::filesystem;

namespace {

// Same type at every level (a real stays a real, 477.0 is not 477) and same value, NaN included.
::testing::AssertionResult sameValue(const json& a, const json& b, const std::string& where = "value") {
    // The type goes first because nlohmann::json's == calls the integer 477 and the real 477.0
    // equal. Signed and unsigned integers are distinct types too: a value set from an int has to
    // come back signed, although the library's parser yields unsigned for 477.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << where << ": type " << a.type_name() << " became " << b.type_name()
                                             << " (" << a.dump() << " vs " << b.dump() << ")";
    if (a.is_number_float()) {
        double x = a.get<double>(), y = b.get<double>();
        // NaN is unequal to itself, so a pair of NaNs has to be accepted before the == below.
        if (std::isnan(x) && std::isnan(y)) return ::testing::AssertionSuccess();
        // 0.0 == -0.0 holds, so only the sign bit shows that a negative zero lost its sign.
        if (x == y && std::signbit(x) == std::signbit(y)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << where << ": " << x << " became " << y;
    }
    if (a.is_array()) {
        // Equal lengths also keep b[i] in range in the loop.
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": list length changed";
        for (size_t i = 0; i < a.size(); ++i) {
            // The path grows with each level, so a failure names the exact element: the 12 in the
            // "resume rows" case is reported as "resume rows[2][1]".
            auto r = sameValue(a[i], b[i], where + "[" + std::to_string(i) + "]");
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": key count changed";
        for (auto it = a.begin(); it != a.end(); ++it) {
            // b is const, and operator[] on a const object must not be given a missing key, so
            // contains() goes first. With equal sizes, finding each key of a in b also proves that
            // b has no extra one.
            if (!b.contains(it.key())) return ::testing::AssertionFailure() << where << ": lost key " << it.key();
            auto r = sameValue(it.value(), b[it.key()], where + "." + it.key());
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    // Null, booleans, text and integers are left here, already known to have the same type, so
    // plain comparison is exact.
    if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " became " << b.dump();
    return ::testing::AssertionSuccess();
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t countOf(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// Bare names, without the folder, sorted because directory_iterator gives no fixed order and the
// tests compare whole lists.
std::vector<fs::path> filesIn(const std::string& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder test writes data_dir into the current settings, so each test starts by
        // resetting them.
        platform::Settings::resetCurrent();
        Store::resetAll();
        Store::setDataDir(dir.path());
    }
    void TearDown() override {
        Store::resetAll();
        // An empty override means no override, so the path of this test's folder does not stay
        // behind once dir is destroyed.
        Store::setDataDir("");
    }
    // Forget the open stores, as a new run of the app would, and open the store again.
    Store* reopen(const std::string& name) {
        Store::resetAll();
        // A pointer taken before the reset is no longer the open store of that name, but the tests
        // still use it, so the old object has to outlive the reset.
        return Store::open(name);
    }
    TempDir dir;
};

// JSON has no number for NaN or the infinities, and nlohmann::json dumps them as null, so they
// survive only if the store writes them in another form.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    const char* label;
    json value;
};

TEST_F(StoreTest, EveryValueTypeSurvivesAWriteAndARead) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int and
    // would give the literal a wider type. json::array is spelled out because a braced list made
    // up of pairs that start with a string would turn into an object.
    const std::vector<ValueCase> cases = {
        {"whole", 477},
        {"negative whole", -2147483647 - 1},
        {"largest whole", 2147483647},
        {"zero", 0},
        {"real with no fraction", 477.0},
        {"real", 0.1},
        {"negative zero", -0.0},
        {"not a number", kNaN},
        {"infinity", kInf},
        {"minus infinity", -kInf},
        {"true", true},
        {"false", false},
        {"empty text", ""},
        {"text", "a \"quoted\" line\nwith ünïcode"},
        {"empty list", json::array()},
        {"progress list", json::array({"", 1, 0, 1, 1, 0})},
        {"mixed list", json::array({"", 3, 2.5, true, "x", kNaN})},
        {"resume rows", json::array({"", json::array({"", 0, 0, 0, false}), json::array({"", 12, 3, 4, true}),
                                     json::array({"", 0, 0, 0, false}), json::array({"", 0, 0, 0, false})})},
        {"deep nesting", json::array({"", json::array({json::array({json::array({-kInf, kInf})})})})},
        {"object", json{{"a", 1}, {"b", json::array({"", kNaN})}}},
        {"object like a marker", json{{"$real", "nan"}}},
    };
    Store* s = Store::open("roundtrip");
    ASSERT_NE(s, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) s->data()["k" + std::to_string(i)] = cases[i].value;
    ASSERT_TRUE(s->flush());

    // The file is plain JSON that any reader takes.
    json onDisk = json::parse(TempDir::read(dir.file("roundtrip.json")));
    // json::parse throws on text outside the standard, such as a bare nan, so reaching this line
    // already shows that the special reals were written as valid JSON.
    EXPECT_TRUE(onDisk.is_object());

    Store* back = reopen("roundtrip");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, s);
    // No case holds null: a null key is not counted, and the two sizes would differ.
    EXPECT_EQ(back->size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        const json* v = back->get("k" + std::to_string(i));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(sameValue(cases[i].value, *v, cases[i].label));
    }
}

TEST_F(StoreTest, SameObjectForTheSameNameAndAbsentKeysStayAbsent) {
    Store* a = Store::open("mainshardgthsdfsdvondra");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Store::open("mainshardgthsdfsdvondra"), a);
    EXPECT_NE(Store::open("sublevel5shared"), a);
    EXPECT_EQ(a->name(), "mainshardgthsdfsdvondra");
    EXPECT_EQ(a->size(), 0u);

    EXPECT_EQ(a->get("FrameArr"), nullptr);  // reading does not create the key
    EXPECT_EQ(a->size(), 0u);
    a->data()["FrameArr"];  // a key that holds null still counts as absent
    EXPECT_EQ(a->size(), 0u);
    EXPECT_FALSE(a->has("FrameArr"));
    a->set("FrameArr", json::array({""}));
    EXPECT_EQ(a->size(), 1u);
    a->data()["other"] = nullptr;
    ASSERT_TRUE(a->flush());
    // Memory holds two keys at this point, FrameArr with a list and other with null, and only the
    // first reaches the file.
    EXPECT_EQ(json::parse(TempDir::read(a->path())).size(), 1u) << "null values are not written";
}

TEST_F(StoreTest, InterruptedWriteLeavesTheOldContents) {
    for (auto point : {Store::CrashPoint::DuringWrite, Store::CrashPoint::BeforeRename}) {
        SCOPED_TRACE(point == Store::CrashPoint::DuringWrite ? "during write" : "before rename");
        Store* s = reopen("level4shared");
        // Replacing the whole object gives both passes the same start; the second would otherwise
        // begin with the total of 8 saved by the first.
        s->data() = json{{"HitProcessArr", json::array({"", 1, 0})}, {"total", 7}};
        ASSERT_TRUE(s->flush());

        s->data()["HitProcessArr"] = json::array({"", 1, 1, 1, 1, 1, 1, 1, 1, 1});
        s->data()["total"] = 99;
        // Armed only after the good flush, since it acts on the next flush alone. The flush after
        // the reopen succeeds without anything being disarmed.
        Store::crashNextFlushAt(point);
        EXPECT_FALSE(s->flush());

        // Reopening drops the 99 still held in memory, so the 7 compared below can only come from
        // the file.
        Store* back = reopen("level4shared");
        EXPECT_TRUE(sameValue(json{{"HitProcessArr", json::array({"", 1, 0})}, {"total", 7}}, back->data()));

        // The next write after the crash goes through (over the left-over temporary file).
        back->data()["total"] = 8;
        ASSERT_TRUE(back->flush());
        EXPECT_EQ(reopen("level4shared")->data()["total"], 8);
        // and the temporary file the crash left is gone.
        for (const fs::path& f : filesIn(dir.path()))
            EXPECT_EQ(f.string().find(".tmp"), std::string::npos) << f;
    }
}

// A scenario's throwaway folder is written without waiting for the disk: each write is still a
// whole new file renamed over the old, so a write that stops half-way leaves the old contents.
TEST_F(StoreTest, UnsyncedWritesStillReplaceTheWholeFile) {
    struct Mode {
        const char* label;
        bool synced;
    };
    for (const Mode& mode : {Mode{"synced", true}, Mode{"unsynced", false}}) {
        SCOPED_TRACE(mode.label);
        Store::setSynced(mode.synced);
        Store* s = reopen("sublevel6shared");
        s->data() = json{{"ObjectTakeArr", json::array({"", 0, 1})}};
        ASSERT_TRUE(s->flush());
        s->data()["ObjectTakeArr"] = json::array({"", 1, 1, 1});
        Store::crashNextFlushAt(Store::CrashPoint::DuringWrite);
        EXPECT_FALSE(s->flush());
        EXPECT_TRUE(sameValue(json{{"ObjectTakeArr", json::array({"", 0, 1})}}, reopen("sublevel6shared")->data()));

        // No reset comes between, so this is the store just reopened above, holding the old list
        // {"", 0, 1}.
        Store* again = Store::open("sublevel6shared");
        again->data()["ObjectTakeArr"] = json::array({"", 1, 1, 1});
        ASSERT_TRUE(again->flush());
        EXPECT_TRUE(sameValue(json{{"ObjectTakeArr", json::array({"", 1, 1, 1})}}, reopen("sublevel6shared")->data()));
        for (const fs::path& f : filesIn(dir.path()))
            EXPECT_EQ(f.string().find(".tmp"), std::string::npos) << f;
    }
    // Neither SetUp nor TearDown touches the synced mode, so it is put back here for the tests
    // that follow.
    Store::setSynced(true);
}

TEST_F(StoreTest, UnparsableFileIsSetAsideReportedOnceAndReadAsEmpty) {
    // The last two are valid JSON and fail on content: a top level that is not an object, and a
    // $real marker with a text that stands for no real.
    const std::vector<std::string> contents = {
        "{\"FrameArr\": [\"\", [\"\", 1,",  // cut off
        "",                                // empty
        "[1, 2, 3]",                       // not an object of keys
        "{\"timeCnt\": {\"$real\": \"lots\"}}",  // a real we never write
    };
    for (const std::string& text : contents) {
        SCOPED_TRACE(text);
        TempDir own;
        // Open stores are found by name, so without this reset the store from the previous pass
        // would be returned and the new file never read.
        Store::resetAll();
        Store::setDataDir(own.path());
        TempDir::write(own.file("subLEVEL4shared.json"), text);

        ::testing::internal::CaptureStderr();
        Store* s = Store::open("subLEVEL4shared");
        Store::open("subLEVEL4shared");
        // The first open meets the bad file, the second returns the store already open, and this
        // one finds the file moved away. Only the first has something to report, hence the count
        // of one below.
        Store* again = reopen("subLEVEL4shared");
        std::string err = ::testing::internal::GetCapturedStderr();

        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->size(), 0u);
        EXPECT_EQ(again->size(), 0u);
        EXPECT_EQ(countOf(err, "cannot be parsed"), 1u) << err;
        EXPECT_NE(err.find("subLEVEL4shared"), std::string::npos) << err;

        // Nothing was deleted: the old bytes sit beside, under the corrupt- name.
        auto files = filesIn(own.path());
        // A single file means that the bad one was renamed, not copied, and that opening wrote no
        // empty store in its place.
        ASSERT_EQ(files.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(files[0].string().rfind("subLEVEL4shared.corrupt-", 0), 0u) << files[0];
        EXPECT_EQ(TempDir::read(own.path() + "/" + files[0].string()), text);

        // A write then makes a good store again, and the set-aside file stays.
        again->data()["score"] = 5;
        ASSERT_TRUE(again->flush());
        EXPECT_EQ(reopen("subLEVEL4shared")->data()["score"], 5);
        EXPECT_EQ(filesIn(own.path()).size(), 2u);
    }
}

TEST_F(StoreTest, NamesThatAreNotPlainWordsAreRefused) {
    // The name of 65 letters holds no forbidden character, so it is its length that gets it
    // refused.
    const std::vector<std::string> bad = {"a/b", "../outside", "..", ".", "level4.shared", "", "with space",
                                          "ünï", "/etc/passwd", std::string(65, 'a'), "a\\b", "tab\t"};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Store::open(name), nullptr);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("refused"), std::string::npos) << err;
    }
    EXPECT_TRUE(filesIn(dir.path()).empty());
    // Joined to the data folder, "../outside" would have landed in the parent folder, where the
    // listing above does not look.
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "outside.json"));
    for (const char* good : {"adFreeQMR", "subLEVEL7shared", "sublevel5shared", "level6shared", "a_1"})
        EXPECT_NE(Store::open(good), nullptr) << good;
}

TEST_F(StoreTest, ClearEmptiesMemoryAndDisk) {
    Store* s = Store::open("level7shared");
    s->data() = json{{"a", 1}, {"b", json::array({"", 2})}};
    ASSERT_TRUE(s->flush());
    ASSERT_TRUE(s->clear());
    EXPECT_EQ(s->size(), 0u);
    s->data()["c"] = 3;  // changed in memory, never flushed
    // Zero proves two things: clear() removed a and b from the disk, and forgetting the stores
    // does not flush c on the way.
    EXPECT_EQ(reopen("level7shared")->size(), 0u);
}

TEST_F(StoreTest, StoresForgottenByResetCannotOverwriteTheNewRun) {
    Store* old = Store::open("level5shared");
    old->data()["total"] = 1;
    ASSERT_TRUE(old->flush());
    Store* fresh = reopen("level5shared");
    fresh->data()["total"] = 2;
    ASSERT_TRUE(fresh->flush());

    old->data()["total"] = 3;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(old->flush());
    // clear() has to be refused as well as flush(), since it would empty the file that now belongs
    // to the new run.
    EXPECT_FALSE(old->clear());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("level5shared"), std::string::npos);
    EXPECT_EQ(reopen("level5shared")->data()["total"], 2);
}

TEST_F(StoreTest, FailedWriteKeepsTheOldFile) {
    Store* s = Store::open("level6shared");
    s->data()["total"] = 1;
    ASSERT_TRUE(s->flush());
    // The disk takes no more than 4 KB a file (as when it is nearly full; the captured standard
    // error fits): the write of a larger store fails half-way.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, but could not undo a lowered hard limit.
    small.rlim_cur = 4096;
    // The default action of SIGXFSZ ends the process; with the signal ignored, the write returns
    // an error that flush() can handle.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s->data()["total"] = 2;
    // 64 KB is sixteen times the limit of 4096 bytes, so the new contents cannot fit.
    s->data()["note"] = std::string(64 * 1024, 'x');
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s->flush());
    // The limit covers every file the process writes, so it is lifted before the checks, whose
    // output could run into it.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("old contents stay"), std::string::npos);
    EXPECT_EQ(reopen("level6shared")->data()["total"], 1);
    EXPECT_EQ(filesIn(dir.path()), std::vector<fs::path>{"level6shared.json"}) << "the temporary file is removed";
}

TEST_F(StoreTest, DataFolderComesFromTheOverrideTheSettingOrTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv may invalidate what getenv returned. The old pointers are later only
    // tested for null, which tells an unset variable from an empty one.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("HOME", "/home/player", 1);
    Store::setDataDir("");
    EXPECT_EQ(Store::dataDir(), "/xdg/data/fourdoors");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is treated as unset, so the folder falls back to the one under
    // HOME.
    EXPECT_EQ(Store::dataDir(), "/home/player/.local/share/fourdoors");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Store::dataDir(), "/home/player/.local/share/fourdoors");
    ASSERT_TRUE(platform::Settings::current().set("data_dir", dir.path() + "/fromsettings", nullptr));
    // The setting wins over both variables and is used as it stands, while the paths from the
    // environment get "fourdoors" appended.
    EXPECT_EQ(Store::dataDir(), dir.path() + "/fromsettings");
    Store::setDataDir(dir.path());
    EXPECT_EQ(Store::dataDir(), dir.path());

    // The folder is made on the first write.
    Store::setDataDir("");
    // With the override empty again the setting decides, so this write goes under the test's own
    // folder and not to the made-up HOME.
    Store* s = Store::open("adFreeQMR");
    s->data()["x"] = 1;
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(fs::exists(dir.path() + "/fromsettings/adFreeQMR.json"));

    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
