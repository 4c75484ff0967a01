// The game the fourdoors program runs.
#include "app/GameMain.h"

#include "Globe/Globe4.h"
#include "Globe/Globe5.h"
#include "Globe/Globe6.h"
#include "Globe/Globe7.h"
#include "Globe/GlobeRef.h"
#include "app/Game.h"
#include "app/LevelRegistry.h"
#include "com/room/ContentCheck.h"
#include "com/room/LevelScript.h"
#include "com/room/MainClass.h"
#include "com/room/TimerClass.h"
#include "com/shell/InternetClass.h"
#include "com/shell/WalkClass.h"
#include "platform/App.h"

namespace app {

namespace {

// The active level's record: a level has been chosen and its scene is on the game screen.
const GlobeRef* activeRecord() { return MainClass::SceneClip ? MainClass::ClassRef : nullptr; }

// Index 0 is a placeholder and is refused like a number past the end: a table of size 5 answers
// for 1 to 4.
std::optional<nlohmann::json> entry(const std::vector<int>& table, int n) {
    if (n < 1 || static_cast<size_t>(n) >= table.size()) return std::nullopt;
    return nlohmann::json(table[n]);
}

}  // namespace

void registerMainGame() {
    registerBuiltinLevels();
    Game g;
    g.documentSymbol = "MainTimeline";
    g.contentFiles = [] {
        // The main timeline's file, the items' (its symbols are all reached from the others),
        // then each level's file with its scene clip.
        std::vector<display::RequiredFile> files{{"main.json", "MainTimeline"}, {"items.json", ""}};
        for (display::RequiredFile& f : levelContentFiles()) files.push_back(std::move(f));
        return files;
    };
    g.checkContent = [](const display::Library& content) { return checkGameContent(content); };
    g.start = [](const display::ClipPtr& document) { MainClass::create(document); };
    g.reset = [] {
        MainClass::resetStatics();
        TimerClass::resetStatics();
        WalkClass::resetStatics();
        InternetClass::resetStatics();
        Globe4::resetStatics();
        Globe5::resetStatics();
        Globe6::resetStatics();
        Globe7::resetStatics();
        LevelScript::resetLevelStatics();
    };
    g.ended = [] { return platform::App::ended(); };
    g.levelActive = [] { return activeRecord() != nullptr; };
    g.flag = [](int n) -> std::optional<nlohmann::json> {
        const GlobeRef* r = activeRecord();
        return r ? entry(r->HitProcessArr, n) : std::nullopt;
    };
    g.item = [](int n) -> std::optional<nlohmann::json> {
        const GlobeRef* r = activeRecord();
        return r ? entry(r->ObjectTakeArr, n) : std::nullopt;
    };
    g.inventory = [] {
        std::vector<nlohmann::json> out;
        if (const GlobeRef* r = activeRecord())
            for (int item : r->array) out.emplace_back(item);
        return out;
    };
    setGame(std::move(g));
}

}  // namespace app
