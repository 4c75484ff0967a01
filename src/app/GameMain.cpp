// The game the fourdoors program runs.
#include "app/GameMain.h"

#include "app/Game.h"

namespace app {

void registerMainGame() {
    Game g;
    g.documentSymbol = "MainTimeline";
    // The shell plugs in here: g.start hands the document clip to MainClass, g.reset clears the
    // game's static state, and levelActive / flag / item / inventory read the active level's
    // progress record (see Game.h). Until then the document clip is put on the stage as it is.
    setGame(std::move(g));
}

}  // namespace app
