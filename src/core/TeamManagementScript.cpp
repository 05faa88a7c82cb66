/*
 * Keeps the own team's strength in Preferences and copies it into the static PLAYER_ values when a
 * getter runs. The setters write the preference alone, so a static value stays old until its
 * getter is called again. DataHandler::instance must exist before accuracy or quickness is read.
 */
#include "core/TeamManagementScript.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr float kAccuracyPerPerformance = 100; // which is also the most accuracy there is
constexpr float kQuicknessPerPerformance = 10; // and the most quickness
constexpr int kDefaultDunks = 3;
constexpr float kTrainingAccuracy = 90;
constexpr float kTrainingQuickness = 5;

float storedPerformance() {
    // Runs before the hub's value is read; its own result is not used here.
    BasketBallConstants::getPerformance();
    return DataHandler::instance->PLAYER_PERFORMANCE_VALUE;
}

} // namespace

float TeamManagementScript::getMyTeamAccuracy() {
    PLAYER_ACCURACY_VALUE =
        std::clamp(Preferences::getFloat("Accuracy", storedPerformance() * kAccuracyPerPerformance), 0.0F,
                   kAccuracyPerPerformance);
    return PLAYER_ACCURACY_VALUE;
}

float TeamManagementScript::getMyTeamQuickness() {
    PLAYER_QUICKNESS_VALUE =
        std::clamp(Preferences::getFloat("Quickness", storedPerformance() * kQuicknessPerPerformance), 0.0F,
                   kQuicknessPerPerformance);
    return PLAYER_QUICKNESS_VALUE;
}

int TeamManagementScript::getMyTeamDunks() {
    PLAYER_DUNKS = std::clamp(Preferences::getInt("MyDunks", kDefaultDunks), 0, kMostDunks);
    return PLAYER_DUNKS;
}

void TeamManagementScript::setMyTeamAccuracy(float value) {
    Preferences::setFloat("Accuracy", value);
}

void TeamManagementScript::setMyTeamQuickness(float value) {
    Preferences::setFloat("Quickness", value);
}

void TeamManagementScript::setMyTeamDunks(int value) {
    Preferences::setInt("MyDunks", value);
}

void TeamManagementScript::TrainingModeValues() {
    // Lasts only until the matching getter overwrites it. Preferences and dunks are left alone.
    PLAYER_ACCURACY_VALUE = kTrainingAccuracy;
    PLAYER_QUICKNESS_VALUE = kTrainingQuickness;
}

} // namespace drovana
