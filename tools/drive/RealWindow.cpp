/*
 * Starts the real game on a virtual display and clicks in it, with a mirror game in this process
 * telling where the buttons are. The game's error stream serves as its log and is how a click is
 * confirmed.
 */
#include "drive/RealWindow.h"

#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace drovana {

using namespace std::chrono_literals;

namespace {

// Libraries that a sanitizer build loads into the game ahead of its own, or none.
#ifdef DROVANA_GAME_PRELOAD
const std::string kPreload = fmt::format("LD_PRELOAD='{}' ", DROVANA_GAME_PRELOAD);
#else
const std::string kPreload;
#endif

} // namespace

// The condition is tested before the deadline, so it gets at least one try even with no patience.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

VirtualDisplay::VirtualDisplay() {
    // The server prints its display number and then a newline. Waiting for the newline avoids
    // reading half a number, and on a timeout the environment stays empty.
    if (waitFor([this] { return server.output().ends_with('\n'); }))
        environment = fmt::format("env DISPLAY=:{} ", std::stoi(server.output()));
}

std::string VirtualDisplay::gameEnvironment() const {
    return environment + kPreload;
}

RealGame::RealGame(const VirtualDisplay& display, const std::string& preferences,
                   const std::string& audioDriver)
    : process(display.gameEnvironment() + command(preferences, audioDriver)),
      environment(display.environment) {}

std::string RealGame::command(const std::string& preferences, const std::string& audioDriver) const {
    // This runs while the process member is being initialised, so the data folder has to be
    // declared before it.
    std::ofstream(dataFolder.path() / "preferences.json") << preferences;
    return "SDL_AUDIODRIVER=" + audioDriver + " drovana --verbose --data-dir " + dataFolder.path().string();
}

bool RealGame::logs(const std::string& line, std::size_t from) const {
    return process.errors().find(line, from) != std::string::npos;
}

bool RealGame::click(Driver& mirror, const std::string& action) {
    const bool shows = mirror.stepUntil(
        [&] { return !World::current().hasPendingStarts() && mirror.findButton(action); }, 60);
    if (!shows) return false;
    mirror.step(Time::kTicksPerSecond); // whatever pops in has come to rest
    // The place is read before the mirror is tapped, since the tap may take the button away.
    const ivec2 place = mirror.findButton(action).value().rect.centre();
    mirror.tap(action);

    // Only log text after this point counts, so an earlier press of the same action is not
    // mistaken for this one.
    const std::size_t seen = process.errors().size();
    return waitFor([&] {
        Process(environment + fmt::format("xdotool mousemove {} {} click 1", place.x, place.y)).wait();
        return waitFor([&] { return logs("Pressed " + action, seen); }, 3s);
    });
}

} // namespace drovana
