#pragma once
// What the window and the scenario runner need from the game, as a set of hooks.
//
// The app owns the process: it loads the content once, creates the document clip (an instance of
// `documentSymbol`) and hands it to `start`, which gives it to the game's document class (that
// class adds it to the stage). Shutting down resets the game (`reset`), then the display runtime
// and the platform's stores, so that a restart in the same process begins afresh.
//
// The game registers itself once, before the app runs (the fourdoors program does it in
// registerMainGame(), GameMain.cpp):
//
//     app::Game g;
//     g.start = [](const display::ClipPtr& doc) { /* the document class takes doc, adds it */ };
//     g.reset = [] { /* every game class forgets its static state */ };
//     g.levelActive = ...; g.flag = ...; g.item = ...; g.inventory = ...;
//     app::setGame(std::move(g));
//
// Every hook may be left empty; an empty hook answers as described at its field.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/Content.h"
#include "display/DisplayObject.h"

namespace app {

struct Game {
    // The content symbol the document clip is an instance of.
    std::string documentSymbol = "MainTimeline";

    // The files the content folder must hold, each with the symbol it must define; the game does
    // not start when one is missing, unreadable or without its symbol. Empty hook: none.
    std::function<std::vector<display::RequiredFile>()> contentFiles;

    // Checks the loaded content against what the game needs; returns the problems (none: empty).
    // Empty hook: nothing more to check.
    std::function<std::vector<std::string>(const display::Library& content)> checkContent;

    // Hands the new document clip to the document class, which adds it to the stage.
    // Empty: the app adds the clip to the stage itself.
    std::function<void(const display::ClipPtr& document)> start;

    // Forgets all of the game's static state (called when the app shuts down, before the display
    // runtime and the stores are reset). Empty: nothing to forget.
    std::function<void()> reset;

    // Whether the app has ended. Empty: the platform's lifecycle decides.
    std::function<bool()> ended;

    // The active level's progress record, for the runner's expectations. Empty levelActive, or
    // one answering false, means no level is active.
    std::function<bool()> levelActive;
    // Entry n of HitProcessArr / ObjectTakeArr; nullopt when n is outside the table.
    std::function<std::optional<nlohmann::json>(int n)> flag;
    std::function<std::optional<nlohmann::json>(int n)> item;
    // The inventory order (`array`), newest first.
    std::function<std::vector<nlohmann::json>()> inventory;
};

// Registers the game the app runs (replaces any earlier one).
void setGame(Game g);
// The registered game (a default Game when none was registered).
const Game& game();

}  // namespace app
