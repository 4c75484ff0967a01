#pragma once
namespace app {
// Registers the game that the fourdoors program runs (app::setGame). Defined in GameMain.cpp,
// which is part of the program, not of fd_app, so that the app's tests run a fixture game.
void registerMainGame();
}  // namespace app
