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
#include "drive/RealWindow.h"
#include "drive/TempFolder.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// No ad, tutorial or first-match guide is to come between the real game and its mirror below.
constexpr const char* kPreferences = R"({"FirstMatch": 1, "TrainingCompleted": 1, "ADS_KEY": 0})";

// Its sound goes to a device that plays nothing, so that it is decoded and mixed as usual.
struct Player : RealGame {
    explicit Player(const VirtualDisplay& display) : RealGame(display, kPreferences, "dummy") {}

    std::string id() const { return std::to_string(process.processId()); }
};

// From starting the program to its first picture on the screen, with an empty data folder but for the
// preferences above.
void LaunchToFirstPicture(benchmark::State& state) {
    const VirtualDisplay display;
    if (!display.isReady()) return state.SkipWithError("Xvfb did not start");
    for ([[maybe_unused]] auto launch : state) {
        const auto start = Clock::now();
        const Player game(display);
        if (!waitFor([&] { return game.logs("Presented the first picture"); }))
            return state.SkipWithError("no picture was presented");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel("target: under 1 s");
}
BENCHMARK(LaunchToFirstPicture)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The most memory that the real game has held by the time it has played half a minute of a quick match,
// beside that of an empty window on the same drawing stack.
void PeakMemoryInAMatch(benchmark::State& state) {
    constexpr auto kMatchTime = 30s;
    const VirtualDisplay display;
    if (!display.isReady()) return state.SkipWithError("Xvfb did not start");
    for ([[maybe_unused]] auto run : state) {
        {
            Process empty(display.environment + "SDL_AUDIODRIVER=dummy drovana-empty-window");
            if (!waitFor([&] { return empty.output() == "ready\n"; }))
                return state.SkipWithError("the empty window did not open");
            state.counters["empty_window_MB"] = megabytesOf(std::to_string(empty.processId()), "VmHWM");
        }

        Player game(display);
        const TempFolder mirrorFolder;
        std::ofstream(mirrorFolder.path() / "preferences.json") << kPreferences;
        Driver mirror({.dataFolder = mirrorFolder.path()});
        for (const char* action : {"acceptConsent", "onPlay", "beginButtonClicked", "OpenQuickGame",
                                   "startMatchButtonClicked", "next", "next", "next"}) {
            if (!game.click(mirror, action))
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
