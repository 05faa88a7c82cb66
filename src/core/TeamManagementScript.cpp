#include "core/TeamManagementScript.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr float kAccuracyPerPerformance = 100;
constexpr float kQuicknessPerPerformance = 10;
constexpr int kDefaultDunks = 3;
constexpr float kTrainingAccuracy = 90;
constexpr float kTrainingQuickness = 5;

float storedPerformance() {
    BasketBallConstants::getPerformance();
    return DataHandler::instance->PLAYER_PERFORMANCE_VALUE;
}

} // namespace

float TeamManagementScript::getMyTeamAccuracy() {
    PLAYER_ACCURACY_VALUE = Preferences::getFloat("Accuracy", storedPerformance() * kAccuracyPerPerformance);
    return PLAYER_ACCURACY_VALUE;
}

float TeamManagementScript::getMyTeamQuickness() {
    PLAYER_QUICKNESS_VALUE =
        Preferences::getFloat("Quickness", storedPerformance() * kQuicknessPerPerformance);
    return PLAYER_QUICKNESS_VALUE;
}

int TeamManagementScript::getMyTeamDunks() {
    PLAYER_DUNKS = Preferences::getInt("MyDunks", kDefaultDunks);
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
    PLAYER_ACCURACY_VALUE = kTrainingAccuracy;
    PLAYER_QUICKNESS_VALUE = kTrainingQuickness;
}

} // namespace drovana
