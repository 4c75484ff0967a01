#pragma once
// The content library: symbols loaded from the JSON files in content/ (see docs/content-format.md).
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Symbol.h"

namespace display {

// A content problem, with the file and symbol it concerns.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string symbol, const std::string& what)
        : std::runtime_error(file + ": " + (symbol.empty() ? "" : "symbol '" + symbol + "': ") + what),
          file_(std::move(file)), symbol_(std::move(symbol)) {}
    const std::string& file() const { return file_; }
    const std::string& symbol() const { return symbol_; }

private:
    std::string file_, symbol_;
};

// The largest content file read: the real ones are about 2 MB together and the largest half a
// MB, so 32 MB leaves room for much richer levels while a hostile file (50 MB of "[") is refused
// unread instead of costing seconds and gigabytes.
inline constexpr size_t kMaxContentFileBytes = 32u * 1024 * 1024;

// A file a content folder must have, and the symbol it must define ("" when any is fine).
struct RequiredFile {
    std::string name;  // in the folder, "level1.json"
    std::string symbol;
};

class Library : public SymbolSource {
public:
    // Loads every *.json entry of the folder (sorted by name) and every required file; each must
    // be a regular file of at most kMaxContentFileBytes, and each required file must define its
    // symbol. Throws ContentError, naming the file at fault, before any reference is checked.
    void loadDir(const std::string& dir, const std::vector<RequiredFile>& required = {});
    // Loads one file, or a JSON text given directly (file names the source in messages).
    void loadFile(const std::string& path);
    void loadText(const std::string& json, const std::string& file);
    // Checks every reference between symbols; throws ContentError on the first problem.
    void validate() const;

    SymbolPtr find(const std::string& name) const override;
    // A new clip instance of the symbol; throws ContentError when it is unknown.
    ClipPtr create(const std::string& symbol) const;
    const std::string& dir() const { return dir_; }
    std::vector<std::string> symbolNames() const;

    // The library the game runs on.
    static Library& main();

private:
    std::unordered_map<std::string, SymbolPtr> symbols_;
    std::string dir_;
};

}  // namespace display
