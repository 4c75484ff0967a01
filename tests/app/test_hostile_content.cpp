// Content folders that someone else put in our way (--content DIR), tried on the real game in a
// process of its own: each file the game needs that is missing, not a regular file, too large,
// too deep or without its symbol ends the run before the first frame in one line on standard
// error that names that file, and exit status 2. Nothing is skipped without a word.
#include <sys/stat.h>  // mkfifo
#include <sys/wait.h>  // WEXITSTATUS
#include <unistd.h>    // alarm: a run that blocks on a FIFO fails the test instead of hanging it

#include <filesystem>
#include <functional>

#include "Support.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = FOURDOORS_GAME_EXE;

// A small content folder the game loads: the main timeline with its four screens, no items, and
// each level's file with its scene clip. Started on, it gets past loading and then meets
// strict mode, since the pages are not drawn.
struct ContentFolder {
    TempDir root{"fd_content"};
    std::string dir = root.file("content");
    ContentFolder() {
        fs::create_directories(dir);
        write("main.json", R"({"symbols": {"MainTimeline": {"frames": 4, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4}}}})");
        write("items.json", R"({"symbols": {}})");
        for (int n = 1; n <= 4; ++n)
            write("level" + std::to_string(n) + ".json",
                  R"({"symbols": {"LevelMClip)" + std::to_string(n + 3) + R"(": {}}})");
    }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    void write(const std::string& name, const std::string& text) const { TempDir::write(file(name), text); }
    // The file name taken away, so that something else can stand in its place.
    std::string replace(const std::string& name) const {
        fs::remove(file(name));
        return file(name);
    }
};

struct GameRun {
    int status = -1;
    std::string err;
};

// The game on the content folder, in a process of its own, with a data folder beside it.
GameRun runGame(const TempDir& root, const std::string& contentDir, const std::string& script) {
    std::string scn = root.file("s.scn"), err = root.file("err.txt");
    TempDir::write(scn, script);
    std::string command = "'" + kGame + "' --headless --script '" + scn + "' --content '" + contentDir +
                          "' --data-dir '" + root.file("data") + "' >/dev/null 2>'" + err + "'";
    int rc = std::system(command.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, TempDir::read(err)};
}

struct HostileContent {
    std::string name;
    std::function<void(const ContentFolder&)> plant;
    std::string file;  // the file the one line must name ("" for a folder that loads)
    std::string why;   // what it says of it
};

std::ostream& operator<<(std::ostream& o, const HostileContent& c) { return o << c.name; }

void fifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; }

std::vector<HostileContent> hostileContent() {
    std::vector<HostileContent> cases = {
        {"untouched_loads", [](const ContentFolder&) {}, "", ""},
        {"level_file_missing", [](const ContentFolder& c) { c.replace("level1.json"); }, "level1.json",
         "does not exist"},
        {"level_file_a_fifo", [](const ContentFolder& c) { fifo(c.replace("level2.json")); }, "level2.json",
         "is a FIFO"},
        {"level_file_a_folder", [](const ContentFolder& c) { fs::create_directory(c.replace("level3.json")); },
         "level3.json", "is a folder"},
        {"level_file_a_link_to_a_fifo",
         [](const ContentFolder& c) {
             fifo(c.root.file("fifo"));
             fs::create_symlink(c.root.file("fifo"), c.replace("level4.json"));
         },
         "level4.json", "is a FIFO"},
        {"level_file_a_dangling_link",
         [](const ContentFolder& c) { fs::create_symlink(c.root.file("nothing"), c.replace("level2.json")); },
         "level2.json", "does not exist"},
        {"level_file_nested_a_million_deep",
         [](const ContentFolder& c) { c.write("level3.json", std::string(1000000, '[')); }, "level3.json",
         "nests deeper than 256 levels"},
        {"main_file_missing", [](const ContentFolder& c) { c.replace("main.json"); }, "main.json", "does not exist"},
        {"main_file_a_fifo", [](const ContentFolder& c) { fifo(c.replace("main.json")); }, "main.json", "is a FIFO"},
        {"main_file_a_folder", [](const ContentFolder& c) { fs::create_directory(c.replace("main.json")); },
         "main.json", "is a folder"},
        {"main_file_without_its_symbol", [](const ContentFolder& c) { c.write("main.json", R"({"symbols": {}})"); },
         "main.json", "has no symbol 'MainTimeline'"},
        {"main_file_over_the_size_cap",
         [](const ContentFolder& c) { fs::resize_file(c.file("main.json"), 33u * 1024 * 1024); }, "main.json",
         "is larger than 32 MB"},
        {"items_file_missing", [](const ContentFolder& c) { c.replace("items.json"); }, "items.json",
         "does not exist"},
        {"items_file_a_fifo", [](const ContentFolder& c) { fifo(c.replace("items.json")); }, "items.json",
         "is a FIFO"},
        {"items_file_a_folder", [](const ContentFolder& c) { fs::create_directory(c.replace("items.json")); },
         "items.json", "is a folder"},
        {"another_json_name_a_fifo", [](const ContentFolder& c) { fifo(c.file("extra.json")); }, "extra.json",
         "is a FIFO"},
    };
    // Each level's file must hold its own scene clip, whatever else it holds.
    for (int n = 1; n <= 4; ++n) {
        std::string file = "level" + std::to_string(n) + ".json";
        cases.push_back({"level" + std::to_string(n) + "_file_without_its_scene",
                         [file](const ContentFolder& c) { c.write(file, R"({"symbols": {"Other": {}}})"); }, file,
                         "has no symbol 'LevelMClip" + std::to_string(n + 3) + "'"});
    }
    return cases;
}

class HostileContentFolder : public testing::TestWithParam<HostileContent> {};

TEST_P(HostileContentFolder, IsRefusedInOneLineNamingTheFile) {
    const HostileContent& c = GetParam();
    ContentFolder folder;
    c.plant(folder);
    alarm(60);
    GameRun r = runGame(folder.root, folder.dir, "expect / label \"a1\"\n");
    alarm(0);
    if (c.file.empty()) {
        // Past loading: the game started on the folder, and strict mode found the pages missing.
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.err.rfind("FAIL line 1: strict mode:", 0), 0u) << r.err;
        return;
    }
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err, "fourdoors: unusable content: " + folder.file(c.file) + ": " + c.why + "\n");
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileContentFolder, testing::ValuesIn(hostileContent()),
                         [](const auto& info) { return info.param.name; });

// The game's own content passes every one of these checks and starts.
TEST(HostileContentFolder, TheRealContentStarts) {
    TempDir root{"fd_content"};
    GameRun r = runGame(root, FOURDOORS_CONTENT_DIR, "wait 3000\nexpect / label \"a2\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
