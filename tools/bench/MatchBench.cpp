// The soak: the scripted player plays whole matches. `game_seconds` is their speed in multiples of real time.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/MatchScout.h"
#include "drive/MatchSetUp.h"
#include "drive/ScriptedPlayer.h"
#include "drive/TempFolder.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

struct Outcome {
    MatchRecord record;
    bool hasEnded = false;
    std::int64_t ticks = 0;
};

// Throw-ins and support play differ between a quick match and the other modes, so the seeds alternate.
Outcome playSeed(int seed) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.path(), .seed = static_cast<std::uint64_t>(seed)});
    const int level = seed / 2 % MatchSetUp::kLevels;
    enterMatch(driver, {.mode = seed % 2 == 0 ? GameMode::QUICK_MATCH : GameMode::STORY, .level = level});

    const Ref<MatchScout> scout = MatchScout::attend();
    const bool hasEnded = ScriptedPlayer(driver, seed).playMatch();
    const MatchRecord& record = scout->record;
    fmt::print("seed {:3} level {:2}: {:2} - {:2} in {:3} s, longest lull {:4.1f} s, most hands {}{}\n", seed,
               level, record.points[0], record.points[1], driver.ticks() / Time::kTicksPerSecond,
               record.longestLull, record.mostHandsInASecond, hasEnded ? "" : ", DID NOT END");
    return {record, hasEnded, driver.ticks()};
}

void print(const MatchRecord& total) {
    fmt::print("{:8} {:>8} {:>8}\n", "", "user", "computer");
    const std::pair<const char*, MatchRecord::Pair> rows[]{
        {"points", total.points}, {"twos", total.twos},     {"threes", total.threes}, {"dunks", total.dunks},
        {"misses", total.misses}, {"steals", total.steals}, {"passes", total.passes}};
    for (const auto& [name, counts] : rows) fmt::print("{:8} {:8} {:8}\n", name, counts[0], counts[1]);
    fmt::print("blocks {}, side throw-ins {}, baseline throw-ins {}\n", total.blocks, total.sideThrowIns,
               total.baselineThrowIns);
    fmt::print("most hands in a second {}, longest lull {:.1f} s, ticks without exactly one ball {}\n",
               total.mostHandsInASecond, total.longestLull, total.ticksWithoutOneBall);
}

void Soak(benchmark::State& state) {
    MatchRecord total;
    int bothScored = 0;
    int won = 0;
    int stalled = 0;
    double gameSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        for (int seed = 1; seed <= state.range(); ++seed) {
            const Outcome outcome = playSeed(seed);
            const MatchRecord::Pair points = outcome.record.points;
            total.add(outcome.record);
            bothScored += points[0] > 0 && points[1] > 0 ? 1 : 0;
            won += points[0] > points[1] ? 1 : 0;
            stalled += outcome.hasEnded ? 0 : 1;
            gameSeconds += static_cast<double>(outcome.ticks) / Time::kTicksPerSecond;
        }
    }
    print(total);
    state.counters["both_scored"] = bothScored;
    state.counters["won"] = won;
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
    if (stalled > 0) state.SkipWithError("a match did not end");
}
BENCHMARK(Soak)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace drovana
