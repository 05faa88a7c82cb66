#include "support/MatchJourney.h"

#include "drive/ScriptedPlayer.h"
#include "match/InGameState.h"
#include "match/hud/ScorerTimeHUD.h"
#include "menus/results/MatchEndScreen.h"

namespace drovana {
namespace {

constexpr int kSafeLead = 4;           // more than the last break can make up
constexpr int kPause = 20;             // ticks
constexpr int kLongestWait = 60 * 900; // ticks

InGameState& match() {
    return *findComponent<InGameState>();
}

} // namespace

testing::AssertionResult MatchJourney::playToEndScreen(Outcome outcome) {
    auto result = startMatch();
    return result ? finishMatch(outcome) : result;
}

testing::AssertionResult MatchJourney::finishMatch(Outcome outcome) {
    auto result = outcome == Outcome::Loss ? fallBehind() : reachPlay();
    if (result && outcome == Outcome::SimulatedWin) {
        result = skipToFirstSummary();
        if (result) result = press("SimulateMatch");
        if (result) result = watchVideo();
    } else if (result) {
        outcome == Outcome::Win ? strike(Key::O) : runClockTo(InGameState::roundsToPlay() * InGameState::kMinutesPerRound);
        for (const char* button : {"continueButtonClicked", "BackButtonClicked"}) {
            if (result) result = reachButton(button);
            if (result) result = press(button);
        }
    }
    return result ? eventually([] { return findComponent<MatchEndScreen>() != nullptr; }) : result;
}

testing::AssertionResult MatchJourney::skipToFirstSummary() {
    if (auto playing = reachPlay(); !playing) return playing;
    runClockTo(InGameState::kMinutesPerRound);
    return reachButton("continueButtonClicked");
}

testing::AssertionResult MatchJourney::fallBehind() {
    if (auto playing = reachPlay(); !playing) return playing;
    return standBy([this] {
        if (driver.findButton("continueButtonClicked") && !match().isDecided()) driver.tap("continueButtonClicked");
        return match().score_visiting >= match().score_local + kSafeLead && match().state == InGameState::GameState::PLAYING;
    });
}

testing::AssertionResult MatchJourney::watchVideo() {
    if (auto playing = reaches("Ads/Rewarded"); !playing) return playing;
    driver.step(301);
    return press("closeAd");
}

testing::AssertionResult MatchJourney::standBy(const std::function<bool()>& condition) {
    ScriptedPlayer bystander(driver, 0);
    const std::int64_t deadline = driver.ticks() + kLongestWait;
    while (driver.ticks() < deadline) {
        if (!bystander.dismissInterruption()) {
            if (condition()) return testing::AssertionSuccess();
            const auto* game = findComponent<InGameState>();
            const bool isThrowIn = game && game->state == InGameState::GameState::THROW_IN_CHASING;
            driver.tap(isThrowIn ? "passButtonClicked" : "skiper");
        }
        driver.step(kPause);
    }
    return eventually(condition, 0);
}

testing::AssertionResult MatchJourney::reachPlay() {
    return standBy([] {
        const auto* game = findComponent<InGameState>();
        return game && game->state == InGameState::GameState::PLAYING;
    });
}

testing::AssertionResult MatchJourney::reachButton(std::string_view button) {
    return standBy([&] { return driver.findButton(button).has_value(); });
}

void MatchJourney::runClockTo(int minutes) {
    const ScorerTimeHUD& clock = *match().scorerTime;
    for (int strokes = 0; strokes < 10 && clock.minutes < minutes; ++strokes) strike(Key::I);
}

void MatchJourney::strike(Key key) {
    for (const bool down : {true, false}) {
        driver.key(key, down);
        driver.step();
    }
}

} // namespace drovana
