/*
 * Plays a match to a chosen outcome with taps and debug keys. The work is done by standBy, which
 * clears interruptions and asks a condition at intervals; the other steps pass it conditions that
 * also act, such as hurrying the clock at each look. finishMatch first gets into play or falls
 * behind, then leaves through the simulation or the end of the clock.
 */
#include "support/MatchJourney.h"

#include "core/SceneNames.h"
#include "drive/ScriptedPlayer.h"
#include "match/InGameState.h"
#include "match/hud/ScorerTimeHUD.h"
#include "menus/results/MatchEndScreen.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr const char* kContinue = "continueButtonClicked";
constexpr int kPause = 20;             // ticks
// This makes 54000 ticks, so with a pause of 20 between looks there are at most 2700 of them.
constexpr int kLongestWait = 60 * 900; // ticks

// The arena must be loaded, because the result of the search is dereferenced unchecked. The steps
// here first wait for play with a search that allows for null.
InGameState& match() {
    return *findComponent<InGameState>();
}

} // namespace

testing::AssertionResult MatchJourney::playToEndScreen(Outcome outcome) {
    auto result = startMatch();
    return result ? finishMatch(outcome) : result;
}

testing::AssertionResult MatchJourney::finishMatch(Outcome outcome) {
    // For a loss the computer's lead has to exist before the clock is hurried, or the match could
    // end without one.
    auto result = outcome == Outcome::Loss ? fallBehind() : reachPlay();
    if (!result) return result;

    if (outcome == Outcome::SimulatedWin) {
        result = skipToFirstSummary();
        if (result) result = watchVideo("SimulateMatch");
    } else {
        if (outcome == Outcome::Win) strike(Key::O);
        result = runOutTheClock();
        if (result) result = press("BackButtonClicked");
    }
    // The end screen of a lost league goes straight on to the menus.
    const auto hasEnded = [] { return findComponent<MatchEndScreen>() || sceneName() == scenes::kMenus; };
    return result ? eventually(hasEnded) : result;
}

testing::AssertionResult MatchJourney::skipToFirstSummary() {
    if (auto playing = reachPlay(); !playing) return playing;
    return standBy([this] {
        hurryClock();
        return driver.findButton(kContinue).has_value();
    });
}

testing::AssertionResult MatchJourney::runOutTheClock() {
    return standBy([this] {
        hurryClock();
        // The result is ignored on purpose: at most looks there is no summary open, and the next
        // look tries again.
        driver.tap(kContinue);
        return driver.findButton("BackButtonClicked").has_value();
    });
}

testing::AssertionResult MatchJourney::fallBehind() {
    if (auto playing = reachPlay(); !playing) return playing;
    return standBy([this] {
        // The summary is left only while the match is undecided, so a decided one is not clicked
        // away here.
        if (!match().isDecided()) driver.tap(kContinue);
        return match().score_visiting > match().score_local;
    });
}

testing::AssertionResult MatchJourney::watchVideo(std::string_view button) {
    // Waits for the ad first, because a press without one would start no video to sit through.
    auto result = eventually([] { return AdController::instance->IsRewardedAdAvailable(); });
    if (result) result = press(button);
    return result ? watchVideo() : result;
}

testing::AssertionResult MatchJourney::standBy(const std::function<bool()>& condition) {
    ScriptedPlayer bystander(driver, 0);
    const std::int64_t deadline = driver.ticks() + kLongestWait;
    while (driver.ticks() < deadline) {
        // After closing an interruption the condition is not asked until the next look, when the
        // game has moved on by a pause.
        if (!bystander.dismissInterruption()) {
            // The condition comes before the tap, so nothing more is pressed once it holds.
            if (condition()) return testing::AssertionSuccess();
            const auto* game = findComponent<InGameState>();
            const bool isThrowIn = game && game->state == InGameState::GameState::THROW_IN_CHASING;
            driver.tap(isThrowIn ? "passButtonClicked" : "skiper");
        }
        driver.step(kPause);
    }
    // The time is used up, so this wait of zero seconds serves to produce the report of what is on
    // screen.
    return eventually(condition, 0);
}

testing::AssertionResult MatchJourney::reachPlay() {
    return standBy([] {
        const auto* game = findComponent<InGameState>();
        return game && game->state == InGameState::GameState::PLAYING;
    });
}

void MatchJourney::hurryClock() {
    // The key is held back while the clock stands, even if the state is already that of play.
    if (match().state == InGameState::GameState::PLAYING && match().scorerTime->isTimeRunning) strike(Key::I);
}

void MatchJourney::strike(Key key) {
    // The game needs a step after each half of the stroke to see the key go down and come up
    // again.
    for (const bool down : {true, false}) {
        driver.key(key, down);
        driver.step();
    }
}

} // namespace drovana
