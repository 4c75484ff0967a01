/*
 * Registers the main game before app::run gets the arguments.
 */
#include <iostream>

#include "app/GameMain.h"
#include "app/Main.h"

int main(int argc, char** argv) {
    app::registerMainGame();
    return app::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
