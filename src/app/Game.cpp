/*
 * Keeps the one registered Game, created with defaults on first use.
 */
#include "app/Game.h"

namespace app {

namespace {
Game& registered() {
    static Game g;
    return g;
}
}  // namespace

void setGame(Game g) { registered() = std::move(g); }
const Game& game() { return registered(); }

}  // namespace app
