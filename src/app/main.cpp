/*
 * Runs the windowed game with the parsed options and returns CommandLine's exit code.
 */
#include "app/CommandLine.h"
#include "app/Desktop.h"

int main(int argc, char** argv) {
    using namespace drovana;
    return CommandLine::run(CommandLine::Program::Game, argc, argv, [](const CommandLine& line) {
        Desktop(line.game, line.fullscreen).runUntilClosed();
    });
}
