/*
 * Runs the game in a window, with ticks paced by a clock and pictures drawn between them. Each
 * pass sleeps until the next tick is due, polls input, runs the ticks that the pacer counts and
 * then draws at most one picture. While the window is minimised the world is suspended and no tick
 * runs.
 */
#include "app/Desktop.h"

#include <thread>
#include <utility>

#include "engine/time/TickPacer.h"
#include "platform/Log.h"
#include "platform/Product.h"

namespace drovana {

Desktop::Desktop(const Game::Options& options, bool fullscreen)
    : window({Product::name(), options.engine.screenSize, fullscreen}), game(options) {}

void Desktop::runUntilClosed() {
    TickPacer pacer(TickPacer::Clock::now());
    bool skippedPicture = false;
    bool presentedAPicture = false;
    while (!window.wasClosed()) {
        std::this_thread::sleep_until(pacer.nextTickAt());
        window.pollEvents(Input::current());
        if (window.isMinimised()) sleepWhileMinimised();

        for (int due = pacer.takeDueTicks(TickPacer::Clock::now()); due > 0; --due) game.tick();

        // What has not had its start hook is not fit to be seen, and gets it in the next tick.
        skippedPicture = !skippedPicture && World::current().hasPendingStarts();
        // Two passes in a row are never skipped: after a skip the flag turns false whatever is
        // pending, so a steady flow of new objects can't freeze the screen.
        if (skippedPicture) continue;
        renderer.draw(window.size());
        window.present();
        if (!std::exchange(presentedAPicture, true)) Log::info("Presented the first picture");
    }
}

void Desktop::sleepWhileMinimised() {
    constexpr std::chrono::milliseconds kNap(50);
    World::current().suspend();
    // Polling goes on here, or neither a restore nor a close would be noticed.
    while (window.isMinimised() && !window.wasClosed()) {
        std::this_thread::sleep_for(kNap);
        window.pollEvents(Input::current());
    }
    World::current().resume();
}

} // namespace drovana
