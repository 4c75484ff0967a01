/*
 * Ties a folder's life to its object's scope: the constructor creates it or throws, the destructor
 * deletes it, and the static helpers read and write whole files byte for byte.
 */
#pragma once
// A fresh folder under $TMPDIR (else /tmp) for one test, removed with everything in it at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && base[0] ? base : "/tmp") + "/fourdoors-test-XXXXXX";
        // mkdtemp fills in the X's in place, so tmpl holds the real name only afterwards.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed in " + tmpl);
        path_ = tmpl;
    }
    ~TempDir() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would delete the folder still in use.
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
