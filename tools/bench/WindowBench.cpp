// The real program in a window on a display of its own, started as a player starts it. Its sound goes to a
// device that plays nothing, so that it is decoded and mixed as usual.

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Memory.h"
#include "core/SceneNames.h"
#include "drive/Driver.h"
#include "drive/Process.h"
#include "drive/TempFolder.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// No ad, tutorial or first-match guide is to come between the real game and its mirror below.
constexpr const char* kPreferences = R"({"FirstMatch": 1, "TrainingCompleted": 1, "ADS_KEY": 0})";

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds patience = 60s) {
    const auto deadline = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

struct Display {
    Display() {
        if (!waitFor([this] { return server.output().ends_with('\n'); })) fatal("Xvfb did not start");
        environment = fmt::format("env DISPLAY=:{} SDL_AUDIODRIVER=dummy ", std::stoi(server.output()));
    }

    Process server{"Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset"};
    std::string environment; // to put before a command
};

struct RealGame {
    explicit RealGame(const Display& display) {
        std::ofstream(dataFolder.path() / "preferences.json") << kPreferences;
        process.emplace(display.environment + "drovana --verbose --data-dir " + dataFolder.path().string());
    }

    bool logs(const std::string& line, std::size_t from = 0) const {
        return process->errors().find(line, from) != std::string::npos;
    }

    std::string id() const { return std::to_string(process->processId()); }

    TempFolder dataFolder;
    std::optional<Process> process;
};

// From starting the program to its first picture on the screen, with an empty data folder but for the
// preferences above.
void LaunchToFirstPicture(benchmark::State& state) {
    const Display display;
    for ([[maybe_unused]] auto launch : state) {
        const auto start = Clock::now();
        const RealGame game(display);
        if (!waitFor([&] { return game.logs("Presented the first picture"); }))
            return state.SkipWithError("no picture was presented");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target: under 1 s");
}
BENCHMARK(LaunchToFirstPicture)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Presses a button in the real window, where a mirror of the game driven in-process shows it to be.
bool click(const Display& display, const RealGame& game, Driver& mirror, const std::string& action) {
    const bool shows = mirror.stepUntil(
        [&] { return !World::current().hasPendingStarts() && mirror.findButton(action); }, 60);
    if (!shows) return false;
    mirror.step(Time::kTicksPerSecond); // whatever pops in has come to rest
    const ivec2 place = mirror.findButton(action).value().rect.centre();
    mirror.tap(action);

    const std::size_t seen = game.process->errors().size();
    return waitFor([&] {
        Process(display.environment + fmt::format("xdotool mousemove {} {} click 1", place.x, place.y))
            .wait();
        return waitFor([&] { return game.logs("Pressed " + action, seen); }, 3s);
    });
}

// The most memory that the real game has held by the time it has played half a minute of a quick match,
// beside that of an empty window on the same drawing stack.
void PeakMemoryInAMatch(benchmark::State& state) {
    constexpr auto kMatchTime = 30s;
    const Display display;
    for ([[maybe_unused]] auto run : state) {
        {
            Process empty(display.environment + "drovana-empty-window");
            if (!waitFor([&] { return empty.output() == "ready\n"; }))
                return state.SkipWithError("the empty window did not open");
            state.counters["empty_window_MB"] = megabytesOf(std::to_string(empty.processId()), "VmHWM");
        }

        const RealGame game(display);
        const TempFolder mirrorFolder;
        std::ofstream(mirrorFolder.path() / "preferences.json") << kPreferences;
        Driver mirror({.dataFolder = mirrorFolder.path()});
        for (const char* action : {"acceptConsent", "onPlay", "beginButtonClicked", "OpenQuickGame",
                                   "startMatchButtonClicked", "next", "next", "next"}) {
            if (!click(display, game, mirror, action))
                return state.SkipWithError(fmt::format("pressing {} failed", action).c_str());
        }
        std::this_thread::sleep_for(kMatchTime);
        if (!game.logs(std::string("Loading the scene ") + scenes::kArena))
            return state.SkipWithError("the match did not start");
        state.counters["peak_MB"] = megabytesOf(game.id(), "VmHWM");
        state.counters["in_match_MB"] = megabytesOf(game.id(), "VmRSS");
    }
    state.SetLabel("target: peak under 220 MB");
}
BENCHMARK(PeakMemoryInAMatch)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace drovana
