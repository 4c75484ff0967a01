#pragma once
// Runs fourdoors in this process on the fixture game and content.
#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FixtureGame.h"
#include "app/Main.h"
#include "support/TempDir.h"

namespace support {

inline const std::string kFixture = FOURDOORS_TEST_DATA "/fixture";

struct Result {
    int status = -1;
    std::string out, err;
};

// A path for a file of this test process: in a folder of the process's own under $TMPDIR, which
// goes, with everything in it, when the process ends.
inline std::string tempFile(const std::string& name) {
    static TempDir folder("fd_app");
    static std::atomic<int> n{0};
    return folder.file(std::to_string(n++) + "_" + name);
}

inline std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempFile(name);
    std::ofstream(path) << text;
    return path;
}

// fourdoors ARGS (the fixture content unless ARGS name another).
inline Result runArgs(std::vector<std::string> args, bool fixtureContent = true) {
    fixture::install();
    if (fixtureContent) {
        args.push_back("--content");
        args.push_back(kFixture);
    }
    std::ostringstream out, err;
    Result r;
    r.status = app::run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// fourdoors --headless --script (the script) ARGS
inline Result play(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--script", writeFile("s.scn", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return runArgs(args);
}

}  // namespace support
