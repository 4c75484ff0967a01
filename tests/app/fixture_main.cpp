// fourdoors on the fixture game, for the window smoke test and the fixture scenarios.
#include <iostream>

#include "FixtureGame.h"
#include "app/Main.h"

int main(int argc, char** argv) {
    fixture::install();
    return app::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
