#pragma once

#include <functional>

#include "app/Game.h"

namespace drovana {

// The options of the game and of its driver, and the way that both programs report a bad set-up.
struct CommandLine {
    enum class Program { Game, Driver };

    Game::Options game;
    bool fullscreen = false;

    // Parses the arguments and calls `body`. Returns the exit code: a bad option or a SetupError is printed
    // as one line. A file-size limit fails writes instead of ending the program.
    static int run(Program program, int argc, const char* const* argv,
                   const std::function<void(const CommandLine&)>& body);
};

} // namespace drovana
