/*
 * Starts a driver with the options of the command line and lets it run the script from standard
 * input, answering on standard output.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Script.h"

int main(int argc, char** argv) {
    using namespace drovana;
    return CommandLine::run(CommandLine::Program::Driver, argc, argv, [](const CommandLine& line) {
        const Game::Options& game = line.game;
        Driver driver({game.dataFolder, game.configuration, game.engine.seed, game.engine.screenSize});
        runScript(driver, std::cin, std::cout);
    });
}
