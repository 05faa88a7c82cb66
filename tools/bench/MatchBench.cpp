// The soak: the scripted player plays whole matches. `game_seconds` is their speed in multiples of real time.
// Then the memory that one run of the game holds over many matches.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Balance.h"
#include "Memory.h"
#include "core/TeamManagementScript.h"
#include "drive/Driver.h"
#include "drive/MatchScout.h"
#include "drive/MatchSetUp.h"
#include "drive/ScriptedPlayer.h"
#include "drive/TempFolder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;
using GameState = InGameState::GameState;

// What is left of a match once playSeed returns and its driver and data folder are gone.
struct Outcome {
    int level = 0;
    vec2 accuracyAndDefence{0};
    MatchRecord record;
    bool hasEnded = false;
    std::int64_t ticks = 0;
};

// Throw-ins and support play differ between a quick match and the other modes, so the seeds alternate.
Outcome playSeed(int seed) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.path(), .seed = static_cast<std::uint64_t>(seed)});
    // Halving the seed first gives both modes the same level: seeds 2 and 3 share one, 2 as a
    // quick match and 3 as a story match. Without it, the parity of the seed could tie a level to
    // one mode.
    const int level = seed / 2 % MatchSetUp::kLevels;
    enterMatch(driver, {.mode = seed % 2 == 0 ? GameMode::QUICK_MATCH : GameMode::STORY, .level = level});
    // Static values that are set on the way into a match, so they can be read only after
    // enterMatch.
    const vec2 accuracyAndDefence{TeamManagementScript::ENEMY_ACCURACY_VALUE,
                                  TeamManagementScript::ENEMY_DEFENCE_VALUE};

    // Attends before any play, so that the record covers the match from its start.
    const Ref<MatchScout> scout = MatchScout::attend();
    const bool hasEnded = ScriptedPlayer(driver, seed).playMatch();
    const MatchRecord& record = scout->record;
    fmt::print("seed {:3} level {:2}: {:2} - {:2} in {:3} s, longest lull {:4.1f} s, most hands {}{}\n", seed,
               level, record.points[0], record.points[1], driver.ticks() / Time::kTicksPerSecond,
               record.longestLull, record.mostHandsInASecond, hasEnded ? "" : ", DID NOT END");
    return {level, accuracyAndDefence, record, hasEnded, driver.ticks()};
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

// Plays the seeds from 1 up to the benchmark's argument, one match each, and adds every outcome to
// the totals and to the balance table. The larger run therefore begins with the same seeds as the
// smaller one.
void Soak(benchmark::State& state) {
    MatchRecord total;
    Balance balance;
    int bothScored = 0;
    int won = 0;
    int stalled = 0;
    double gameSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        for (int seed = 1; seed <= state.range(); ++seed) {
            const Outcome outcome = playSeed(seed);
            const MatchRecord::Pair points = outcome.record.points;
            total.add(outcome.record);
            balance.add(outcome.level, outcome.accuracyAndDefence, outcome.record);
            bothScored += points[0] > 0 && points[1] > 0 ? 1 : 0;
            // A draw counts as not won.
            won += points[0] > points[1] ? 1 : 0;
            // A match that stalled still goes into the totals. The error is raised only after the
            // loop, so that both tables are printed first.
            stalled += outcome.hasEnded ? 0 : 1;
            gameSeconds += static_cast<double>(outcome.ticks) / Time::kTicksPerSecond;
        }
    }
    print(total);
    balance.print();
    state.counters["both_scored"] = bothScored;
    state.counters["won"] = won;
    // As a rate, the sum is divided by the time measured: 6000 game seconds played in 20 s show as
    // 300/s.
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.SetLabel("target: game_seconds 300/s or more");
    if (stalled > 0) state.SkipWithError("a match did not end");
}
// One iteration is already a whole series of matches, so the library is not left to choose a
// count.
BENCHMARK(Soak)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

// False as well while there is no match at all, so a loop that waits for the end goes on through
// loading.
bool matchIsOver() {
    const InGameState* match = findComponent<InGameState>();
    return match && match->state == GameState::GAMEOVER;
}

// Plays a match from the menus, drawing a picture now and then as well. False when it does not end.
bool playDrawnMatch(Driver& driver, int seed, const std::function<void()>& draw) {
    constexpr std::int64_t kTicksBetweenPictures = 10 * Time::kTicksPerSecond;
    enterMatch(driver, {.mode = seed % 2 == 0 ? GameMode::QUICK_MATCH : GameMode::STORY,
                        .level = seed / 2 % MatchSetUp::kLevels});
    ScriptedPlayer player(driver, seed);
    while (!matchIsOver()) {
        // Counted from the current tick, so pictures are ten seconds of game time apart, however
        // fast the match is played.
        const std::int64_t nextPicture = driver.ticks() + kTicksBetweenPictures;
        // The end of the match also stops the player, so the last stretch may be shorter than ten
        // seconds; it is still drawn.
        if (!player.playUntil([&] { return matchIsOver() || driver.ticks() >= nextPicture; })) return false;
        draw();
    }
    return true;
}

// Fifty matches one after another in one run of the game. Whatever the process holds once the first few have
// warmed everything up, it should hold no more after the last.
void MemoryOverMatches(benchmark::State& state) {
    constexpr int kMatches = 50;
    constexpr int kWarmMatches = 10;
    constexpr ivec2 kScreen{1280, 720};
    for ([[maybe_unused]] auto run : state) {
        const TempFolder folder;
        // Made once for all fifty matches, since a driver for each would free what this is meant
        // to see pile up. The order matters too: the renderer is destroyed before its context, and
        // the driver before its data folder.
        Driver driver({.dataFolder = folder.path(), .size = kScreen});
        OffscreenContext context{kScreen};
        Renderer renderer;
        const auto draw = [&] {
            renderer.draw(kScreen);
            context.finish();
        };
        for (int match = 1; match <= kMatches; ++match) {
            if (!playDrawnMatch(driver, match, draw)) return state.SkipWithError("a match did not end");
            // The labels spell out 10 and 50, and the growth figures below look the counters up by
            // those names. They must change together with the constants, because a counter that
            // was never set reads as zero.
            const std::string when = match == kWarmMatches ? "after_10" : match == kMatches ? "after_50" : "";
            if (when.empty()) continue;
            // The two figures complement each other: resident memory includes what does not come
            // from malloc, while the heap figure leaves out freed blocks that the allocator has
            // kept.
            state.counters["resident_MB_" + when] = megabytesOf("self", "VmRSS");
            state.counters["heap_MB_" + when] = heapMegabytesInUse();
        }
    }
    // Negative when the process holds less at the end than after the warm-up.
    state.counters["resident_growth_MB"] =
        state.counters["resident_MB_after_50"] - state.counters["resident_MB_after_10"];
    state.counters["heap_growth_MB"] =
        state.counters["heap_MB_after_50"] - state.counters["heap_MB_after_10"];
    state.SetLabel("target: no growth from match 10 to match 50");
}
BENCHMARK(MemoryOverMatches)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace drovana
