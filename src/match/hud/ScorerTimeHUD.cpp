/*
 * Adds up match time while play is on and turns it into the countdown on the label. The running
 * total is timeMatch; minutes and seconds are derived from it again in each advance, so a jump in
 * time has to be made there.
 */
#include "match/hud/ScorerTimeHUD.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerScript.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "platform/services/Configuration.h"

namespace drovana {
namespace {

constexpr float kBaseRate = 0.2F;
constexpr int kSlowestLength = 6; // the match length at which the clock would stand still
constexpr float kHundredthsPerUnit = 50;
constexpr int kHundredthsPerMinute = 6000;
constexpr int kSecondsPerMinute = 60;

} // namespace

void ScorerTimeHUD::onStart() {
    inGame = findComponent<InGameState>();
    label = node().get<Label>();
    timeFactor = ControllerScript::getGamePlayTimeFactor();
    tempFactor = InGameState::roundsToPlay() * InGameState::kMinutesPerRound;
}

void ScorerTimeHUD::onFrame() {
    if (isTimeRunning) advance();
    if (Configuration::debugKeysOn()) answerDebugKeys();
}

void ScorerTimeHUD::advance() {
    // Outside PLAYING the total stands still, but the label is still rewritten.
    if (inGame->state == InGameState::GameState::PLAYING) {
        // A longer match runs a slower clock: length 1 gives 0.2 * 5 = 1 unit per second, length 5
        // only 0.2 * 1 = 0.2.
        timeMatch +=
            Time::delta() * kBaseRate * TRANSFORM_TIME * static_cast<float>(kSlowestLength - timeFactor);
    }
    // For example, 150 units are 7500 hundredths, which is 1 minute and 15 seconds. With
    // tempFactor 4 that leaves 240 - 75 = 165 seconds, shown as 02:45.
    const int hundredths = static_cast<int>(timeMatch * kHundredthsPerUnit);
    minutes = hundredths / kHundredthsPerMinute;
    seconds = hundredths % kHundredthsPerMinute / 100;
    // The floor of zero holds the display at 00:00 when the total runs past the end.
    const int secondsLeft =
        std::max(0, tempFactor * kSecondsPerMinute - (minutes * kSecondsPerMinute + seconds));
    label->text =
        fmt::format("{:02}:{:02}", secondsLeft / kSecondsPerMinute, secondsLeft % kSecondsPerMinute);
}

void ScorerTimeHUD::answerDebugKeys() {
    if (Input::wasPressed(Key::I)) timeMatch += 1600;
    if (Input::wasPressed(Key::O)) {
        inGame->score_local = 17;
        inGame->score_visiting = 6;
        timeMatch = 9600;
    }
}

} // namespace drovana
