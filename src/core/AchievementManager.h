#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/PerRun.h"

namespace drovana {

// The ten achievements, each a flag in the preferences, and the player level that rises with them.
class AchievementManager {
public:
    enum class AchievementNames {
        UNLOCKKNOCKOUT,
        UNLOCKTOURNAMENT,
        DRAWAMATCH,
        MAKE7GOALS,
        MAKE10GOALS,
        WIN10MATCHES,
        WIN5CONTINOUSMATHCES,
        WINKNOCKOUT,
        WINTOURNAMENT,
        EARN1000COINS,
    };
    static constexpr int kCount = 10;

    // The name of the value, which is its preference key.
    static std::string_view keyOf(AchievementNames achievementName);

    static bool IsAchievementUnlock(AchievementNames achievementName);

    // What a met condition calls: unlocks the achievement unless it already is.
    static void unlockOnce(AchievementNames achievementName);

    // Raises the level and the count even for an achievement that is already unlocked.
    static void UnlockAchievement(AchievementNames achievementName);

    // What has been unlocked in this run since the last call, the earliest first, for the pop-up to announce.
    static std::vector<AchievementNames> takeUnannounced() { return std::exchange(unannounced, {}); }

    static int getPlayerLevel();
    static void SavePlayerLevel(int playerLevel);
    static int getTotalNumberOfAchievementsUnlocked();
    static void SaveNumberOfAchivementsUnlocked(int acheivements);

private:
    static inline std::vector<AchievementNames> unannounced;
    static inline const PerRun perRun{unannounced};
};

} // namespace drovana
