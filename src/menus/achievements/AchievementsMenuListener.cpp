/*
 * Fills in the whole screen when it is created, then lets the bar climb frame by frame to the win
 * percentage. The count stepsFilled drives the slider, the percentage label and the stars
 * together, so they can't drift apart.
 */
#include "menus/achievements/AchievementsMenuListener.h"

#include <algorithm>

#include "core/AchievementManager.h"
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using Achievement = AchievementManager::AchievementNames;

constexpr int kCoinsForAchievement = 1000;
// A full bar takes 200 steps, so the time it needs depends on the frame rate.
constexpr int kStepsPerPercent = 2; // the bar fills by one step a frame

} // namespace

void AchievementsMenuListener::onCreate() {
    MenuManager::setVisibleAnimated(*menuItemsWidget);
    // Comes before showAchievements, so that an achievement earned just now already counts and
    // shows as unlocked.
    if (BasketBallConstants::getCoins() >= kCoinsForAchievement)
        AchievementManager::unlockOnce(Achievement::EARN1000COINS);
    showAchievements();
    isSoundEnabled = ControllerScript::isSoundOn();
    showProgress();
    showMatches();
}

void AchievementsMenuListener::showAchievements() {
    const int unlocked = AchievementManager::getTotalNumberOfAchievementsUnlocked();
    increaseLevel->node().setActive(unlocked >= AchievementManager::kCount);
    increaseLevel->text = "Win " + toText(DataHandler::instance->matchesNeedToUpgradeLevel) +
                          " more matches to increase the level";
    achievementsLabel->text = toText(unlocked) + " of " + toText(AchievementManager::kCount);
    levelLabel->text = toText(AchievementManager::getPlayerLevel());
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // The index is cast to the achievement, so the tiles must be in the order of the enum.
        const bool isUnlocked = AchievementManager::IsAchievementUnlock(static_cast<Achievement>(i));
        tiles[i].unlocked->setActive(isUnlocked);
        tiles[i].locked->setActive(!isUnlocked);
    }
}

void AchievementsMenuListener::showMatches() {
    const int played = std::max(ControllerScript::totalNumberOfMatchesPlayed(), 0);
    const int won = played > 0 ? ControllerScript::totalNumberOfMatchesWon() : 0;
    totalMatchesWon->text = toText(won);
    totalMatchesPlayed->text = toText(played);
    // Leaves winPercentage at 0, which avoids a division by zero and keeps the bar empty.
    if (played == 0) return;
    // For example, 7 wins in 20 matches give 35. The cap keeps the bar from running past its end
    // if more wins than matches are recorded.
    winPercentage = std::min(static_cast<float>(won) * 100 / static_cast<float>(played), 100.0F);
    Log::info("winPercentage {}", winPercentage);
}

void AchievementsMenuListener::showProgress() {
    // At 70 steps the slider stands at 70 / 200 = 0.35 and the label at 35%. The integer division
    // rounds down, so 61 steps still read 30%.
    progressSlider->setValue(static_cast<float>(stepsFilled) / (kStepsPerPercent * 100));
    const int percent = stepsFilled / kStepsPerPercent;
    percentageSliderLabel->text = toText(percent) + "%";
    for (const Star& star : stars) star.lit->setActive(percent >= star.percent);
}

void AchievementsMenuListener::onFrame() {
    // A fractional target is rounded up to a whole step: 33.3% asks for 66.6 steps and stops at
    // 67, which reads 33%.
    if (static_cast<float>(stepsFilled) < winPercentage * kStepsPerPercent) {
        if (isSoundEnabled) audioSource->playOnce(progressIncreaseSound);
        ++stepsFilled;
        showProgress();
    } else if (audioSource) {
        Log::info("23232");
        // Done once, when the bar has nothing left to fill; without any wins that is the first
        // frame.
        audioSource->node().destroy();
    }
}

void AchievementsMenuListener::progressBarHelpButton() {
    // The thresholds in this text are written out by hand, while the stars light by their own
    // `percent` fields, so the two have to be changed together.
    AlertDialogManager::open(
        "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win "
        "percentage is 30%. ** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%",
        /*closable=*/false);
}

void AchievementsMenuListener::backButtonClicked() {
    handOver(*this, DataHandler::instance->Menu_Main);
}

} // namespace drovana
