/*
 * Walks the symbol library level by level and gathers mismatches as text, so one run reports them
 * together instead of stopping at the first. For each of levels 1 to 4 that has a progress record,
 * the record's item count sets the range for both the strip check and the recursive scene check.
 * The scene check also reads MainClass::SAMEOBJArr and SWCArr, so those tables must be filled
 * beforehand: without its SAMEOBJArr row, a level's piece clips are reported as misnamed.
 */
#include "com/room/ContentCheck.h"

#include <regex>
#include <set>

#include "Globe/GlobeRef.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"

namespace {

const display::Placement* childNamed(const display::SymbolDef& s, const std::string& name) {
    for (const auto& p : s.children)
        if (p.name == name) return &p;
    return nullptr;
}

// The symbol placed as `name` in `parent`, or nullptr.
display::SymbolPtr placedSymbol(const display::Library& lib, const display::SymbolDef* parent,
                                const std::string& name) {
    // Accepting a null parent lets lookups be chained: a missing MainTimeline simply yields no
    // pannals.
    if (!parent) return nullptr;
    const display::Placement* p = childNamed(*parent, name);
    return p && !p->symbol.empty() ? lib.find(p->symbol) : nullptr;
}

bool comesInPieces(int level, int item) {
    const auto& rows = MainClass::SAMEOBJArr;
    if (level < 0 || static_cast<size_t>(level) >= rows.size()) return false;
    // Starts at 1 because entry 0 of each row is unused.
    for (size_t i = 1; i < rows[static_cast<size_t>(level)].size(); ++i)
        if (rows[static_cast<size_t>(level)][i] == item) return true;
    return false;
}

void checkInventory(const display::Library& lib, int level, int items, std::vector<std::string>& out) {
    auto main = lib.find("MainTimeline");
    auto pannals = placedSymbol(lib, main.get(), "pannals");
    if (!pannals) return;  // no strip drawn at all: nothing to check against
    // Content clips are numbered three above the level: level 1 uses content4, level 4 uses
    // content7.
    std::string contentName = "content" + std::to_string(level + 3);
    auto content = placedSymbol(lib, pannals.get(), contentName);
    if (!content) {
        out.push_back("symbol '" + pannals->name + "': no inventory content clip '" + contentName + "'");
        return;
    }
    // Icons count from 1 but slots from 0, so 3 items need md1 to md3 and nn0 to nn2.
    for (int n = 1; n <= items; ++n) {
        if (!childNamed(*content, "md" + std::to_string(n)))
            out.push_back("symbol '" + content->name + "': no icon 'md" + std::to_string(n) + "'");
        if (!childNamed(*content, "nn" + std::to_string(n - 1)))
            out.push_back("symbol '" + content->name + "': no slot 'nn" + std::to_string(n - 1) + "'");
    }
}

void checkLooseItems(const display::Library& lib, int level, int items, const display::SymbolDef& s,
                     std::set<std::string>& seen, std::vector<std::string>& out) {
    // A symbol placed several times is reported once, and symbols that contain each other cannot
    // recurse forever.
    if (!seen.insert(s.name).second) return;
    // The digit limits also keep the stoi calls below within range.
    static const std::regex loose("obj([0-9]{1,2})_([0-9])");
    for (const auto& p : s.children) {
        if (p.name.rfind("obj", 0) == 0) {
            std::smatch m;
            bool ok = std::regex_match(p.name, m, loose);
            if (ok) {
                int item = std::stoi(m[1].str());
                int piece = std::stoi(m[2].str());
                // With 12 items, obj12_0 passes and obj13_0 fails; obj4_2 passes only if item 4 is
                // in the level's SAMEOBJArr row.
                ok = item >= 1 && item <= items &&
                     (piece == 0 || (piece <= 3 && comesInPieces(level, item)));
            }
            if (!ok)
                out.push_back("symbol '" + s.name + "': loose item '" + p.name + "' is not obj<item 1.." +
                              std::to_string(items) + ">_<piece>");
        }
        if (!p.symbol.empty())
            if (auto child = lib.find(p.symbol)) checkLooseItems(lib, level, items, *child, seen, out);
    }
}

}  // namespace

std::vector<std::string> checkGameContent(const display::Library& lib) {
    std::vector<std::string> problems;
    for (int level = 1; level <= 4; ++level) {
        const GlobeRef* record = globeRef(level);
        if (!record) continue;
        checkInventory(lib, level, record->items, problems);
        const auto& scenes = MainClass::SWCArr;
        if (static_cast<size_t>(level) < scenes.size())
            if (auto scene = lib.find(scenes[static_cast<size_t>(level)])) {
                // Fresh for each level, since a symbol shared by two scenes must be checked
                // against each level's own items.
                std::set<std::string> seen;
                checkLooseItems(lib, level, record->items, *scene, seen, problems);
            }
    }
    return problems;
}

std::vector<display::RequiredFile> levelContentFiles() {
    std::vector<display::RequiredFile> files;
    for (int level = 1; level <= 4; ++level) {
        const LevelTables& t = LevelScript::tables(level);
        if (!t.contentFile.empty()) files.push_back({t.contentFile, t.sceneSymbol});
    }
    return files;
}
