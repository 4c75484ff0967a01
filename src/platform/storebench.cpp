// fourdoors_storebench [--dir DIR] [--writes N]
// Times Store::flush (temporary file, fsync, rename, folder fsync) of a store the size of a level's
// progress store, beside a plain write of the same bytes (open, write, close, no sync) in the same
// run, and prints both medians and their ratio. DIR defaults to a fresh folder in /tmp, removed
// afterwards; give a folder on the disk the game's data folder lives on.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Store.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Roughly a level's progress record: two dozen keys, lists of flags and numbers with "" first.
nlohmann::json progressRecord() {
    nlohmann::json d = nlohmann::json::object();
    for (int k = 0; k < 24; ++k) {
        nlohmann::json list = nlohmann::json::array({""});
        for (int i = 1; i <= 50; ++i) list.push_back(k % 3 == 0 ? nlohmann::json(i % 2 == 0) : nlohmann::json(i * k));
        d["field" + std::to_string(k)] = list;
    }
    d["timeCnt"] = 412.0;
    d["score"] = 476;
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    int writes = 200;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--writes" && i + 1 < argc)
            writes = std::max(1, std::atoi(argv[++i]));
        else {
            std::cerr << "usage: fourdoors_storebench [--dir DIR] [--writes N]\n";
            return 2;
        }
    }
    bool removeAfter = false;
    if (dir.empty()) {
        char tmpl[] = "/tmp/fourdoors-storebench-XXXXXX";
        if (!mkdtemp(tmpl)) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = tmpl;
        removeAfter = true;
    }
    std::filesystem::create_directories(dir);
    platform::Store::setDataDir(dir);
    platform::Store* store = platform::Store::open("benchstore");
    store->data() = progressRecord();
    const std::string bytes = platform::Store::encode(store->data()).dump();
    const std::string plainPath = dir + "/plain.json";

    std::vector<double> atomicMs, plainMs;
    for (int i = 0; i < writes; ++i) {
        store->data()["score"] = i;
        auto t0 = Clock::now();
        if (!store->flush()) return 1;
        auto t1 = Clock::now();
        int fd = ::open(plainPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 1;
        ::close(fd);
        auto t2 = Clock::now();
        atomicMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        plainMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double a = median(atomicMs), p = median(plainMs);
    std::printf("store of %zu bytes, %d writes each, in %s\n", bytes.size(), writes, dir.c_str());
    std::printf("atomic write with sync (median): %.3f ms\n", a);
    std::printf("plain unsynced write (median):   %.3f ms\n", p);
    std::printf("ratio: %.1f\n", p > 0 ? a / p : 0.0);
    if (removeAfter) std::filesystem::remove_all(dir);
    return 0;
}
