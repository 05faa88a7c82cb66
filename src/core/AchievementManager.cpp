/*
 * Records achievements in the preferences and keeps the level and the count in step with them.
 * unlockOnce checks the flag first; UnlockAchievement then raises both numbers, sets the flag and
 * queues the achievement for takeUnannounced.
 */
#include "core/AchievementManager.h"

#include <array>

#include "core/BasketBallConstants.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"

namespace drovana {

std::string_view AchievementManager::keyOf(AchievementNames achievementName) {
    // Follows the order of the enum: WINKNOCKOUT has the value 7 and takes the eighth entry. The
    // spellings are saved keys, so changing one would lose its flag.
    static constexpr std::array<std::string_view, kCount> kKeys{
        "UNLOCKKNOCKOUT", "UNLOCKTOURNAMENT",     "DRAWAMATCH",  "MAKE7GOALS",    "MAKE10GOALS",
        "WIN10MATCHES",   "WIN5CONTINOUSMATHCES", "WINKNOCKOUT", "WINTOURNAMENT", "EARN1000COINS"};
    return kKeys.at(static_cast<std::size_t>(achievementName));
}

bool AchievementManager::IsAchievementUnlock(AchievementNames achievementName) {
    return Preferences::isSet(keyOf(achievementName));
}

void AchievementManager::unlockOnce(AchievementNames achievementName) {
    if (!IsAchievementUnlock(achievementName)) UnlockAchievement(achievementName);
}

void AchievementManager::UnlockAchievement(AchievementNames achievementName) {
    // Has a name so that it lasts to the end of the function and covers the level, the count and
    // the flag together.
    const Preferences::Transaction transaction;
    SavePlayerLevel(Preferences::nextCount("playerLevel", 1));
    SaveNumberOfAchivementsUnlocked(Preferences::nextCount("NumberOfUnlockedAchievements"));
    Preferences::setInt(keyOf(achievementName), 1);
    unannounced.push_back(achievementName);
    Log::info("UNLOCK ACHIEVEMENT  {}", keyOf(achievementName));
}

int AchievementManager::getPlayerLevel() {
    // The default has to match the one that UnlockAchievement gives to nextCount.
    return Preferences::getInt("playerLevel", 1);
}

void AchievementManager::SavePlayerLevel(int playerLevel) {
    Preferences::saveInt("playerLevel", playerLevel);
}

int AchievementManager::getTotalNumberOfAchievementsUnlocked() {
    return Preferences::getInt("NumberOfUnlockedAchievements");
}

void AchievementManager::SaveNumberOfAchivementsUnlocked(int acheivements) {
    Analytics::customEvent("acheivements unlocked", {{"acheivements", acheivements}});
    // Writes the same key that getTotalNumberOfAchievementsUnlocked reads.
    BasketBallConstants::setAcheivements(acheivements);
}

} // namespace drovana
