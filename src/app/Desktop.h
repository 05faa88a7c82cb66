#pragma once

#include "app/Game.h"
#include "engine/Window.h"
#include "engine/render/Renderer.h"

namespace drovana {

// The game in a window, at the pace of the machine's clock.
class Desktop {
public:
    // Throws SetupError.
    Desktop(const Game::Options& options, bool fullscreen);

    void runUntilClosed();

private:
    void sleepWhileMinimised();

    Window window;
    Game game;
    Renderer renderer;
};

} // namespace drovana
