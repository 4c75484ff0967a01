#pragma once
// A small game on the fixture content (data/fixture), registered as the app's game for the
// runner's and the window's tests. Its document clip holds buttons that change what the runner
// can check: a lamp stepped by a button, a score text, a clock driven by an interval, a drag
// onto a drop zone, the browser, a store, an ad, the device keys, activation and the network.
#include <vector>

#include <nlohmann/json.hpp>

namespace fixture {

struct State {
    bool levelActive = false;
    std::vector<nlohmann::json> flags, items, inventory;
    int score = 0;
    int clock = 0;
    int saves = 0;
    bool dragging = false;
};

State& state();
// Registers the fixture game with app::setGame.
void install();

}  // namespace fixture
