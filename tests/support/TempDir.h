#pragma once
// Tests write only under the folder TMPDIR names (else /tmp) and remove what they made: a TempDir
// is a fresh folder there for one test (or one test process), removed with everything in it at
// the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The folder tests write under: $TMPDIR, else /tmp.
inline std::string tempBase() {
    const char* base = std::getenv("TMPDIR");
    return base && base[0] ? base : "/tmp";
}

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "fourdoors-test") {
        std::string tmpl = tempBase() + "/" + prefix + "-XXXXXX";
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed in " + tmpl);
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    std::string path_;
};
