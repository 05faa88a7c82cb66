#pragma once

#include <string>
#include <string_view>

#include "engine/scene/PerRun.h"

namespace drovana {

// The player's progress as the preferences hold it: coins, items, paid entries, the own team and the saved
// runs. To make several of these operations reach the disk as one, open a Preferences::Transaction.
class BasketBallConstants {
public:
    // Key prefixes of the three shops and of the squad's slots.
    static constexpr const char* kits = "KITS";
    static constexpr const char* enviorment = "ENVR";
    static constexpr const char* ball = "BALL";
    static constexpr const char* kSquadSlots = "Players";

    static constexpr int kKitCount = 13;
    static constexpr int kStadiumCount = 4;
    static constexpr int kBallCount = 7;
    static constexpr int kSquadSlotCount = 15;
    static constexpr int kDefaultItem = 1; // owned from the start, in every shop

    static constexpr int kLeagueRows = 10;
    static constexpr int kWorldCupRows = 16;

    // Which variant the next offer pop-up shows, and its opposite.
    static inline bool rewardAdOfferClicked = false;
    static inline bool iapOfferClicked = false;
    static inline bool hasaWatchedWCReward = false;
    static inline const PerRun perRun{rewardAdOfferClicked, iapOfferClicked, hasaWatchedWCReward};

    static int getCoins();

    // Takes the new balance, not a difference.
    static void updateCoins(int coins);

    // The ownership key of an item: "KITS3".
    static std::string itemKey(std::string_view prefix, int index);
    static void unlockItem(std::string_view key);
    static bool isItemUnlocked(std::string_view key);
    static int getCurrentItem(std::string_view prefix);
    static void setCurrentItem(std::string_view prefix, int target);
    static bool isAllKitUnlocked();
    static bool isAllballUnlocked();
    static bool isAllEnvUnlocked();

    static void unlockKnockout();
    static void lockKnockout();
    static bool isKnockoutUnlocked();
    // A run of the league has one ticket, whichever door it was bought or given at.
    static void unLockTournament();
    static void LockTournament();
    static bool isTournamentUnlock();

    // The world cup and the world tour have an entry each, and ending one leaves the other.
    static void unlockWorldCup();
    static void lockWorldCup();
    static bool isWorldcupUnlocked();
    static void unlockWorldTour();
    static bool isWorldTourUnlocked();
    static void SetNewWorldCupUnlock(int unlocked);
    static int GetNewWorldCupUnlock();

    static void saveMySelectedTeam(std::string_view region, int teamIndex);

    // Puts the own team on ControllerScript and the hub, and reports it to analytics.
    static void loadMySelectedTeam();
    static void setMyUniformTexture(int index);
    static int getMyUniform();

    // Store and load the hub's PLAYER_PERFORMANCE_VALUE.
    static void setPerformance();
    static void getPerformance();

    // Of the shooting game.
    static void updateBestScore(int score);
    static int getBestScore();
    static void PlayedShootTitiorial();
    static bool hasPlayShootTitiorial();

    static void unlockTutorial(std::string_view key) { unlockItem(key); }
    static bool hasTutorialPlayed(std::string_view key) { return isItemUnlocked(key); }
    static void setAcheivements(int count);
    static std::string getPlayerName();
    static int getPlayerAge();
    static bool isUserPlayingFirstTime();
    static void userPlayingFirstTime();
    static bool isUserCompleteingMatchFirstTime();
    static void userCompleteingMatchFirstTime();
    static bool hasUserRatedApp();
    static void userHasRatedApp();

    static void SetGoalAdValue(int value);
    static int GetGoalAdValue();
    static void SetGoalAdModNumber(int value);
    static int GetGoalAdModNumber();
    static void SetTotalWatchedAds(std::string_view itemName, int count);
    static int GetTotalWatchedAds(std::string_view itemName);
    static void SetSaveTimeForIAPPop(std::string_view time);
    static std::string GetSaveTimeForIAPPop();
    static void SetOfferStates(bool iapOffer, bool rewardOffer);

    // The runs, between the hub and the disk. One whose rows are missing or whose counter is out of range
    // loads as no run at all, and its paid entry stays. A reset also takes the entry back.

    // The three-round knockout, which has no entry of its own.
    static void SaveKnockoutStaticVariablesValue();
    static void LoadKnockoutStaticVariablesValue();
    static void KnockoutQuitAndResetStaticVariables();

    // The club league.
    static void SavetournamentStaticVariablesValue();
    static void LoadtournamentStaticVariablesValue();
    static void tournamentQuitAndResetStaticVariables();

    // The knockout ladder.
    static void saveSuddenDeathTournament();
    static void LoadSuddenDeathTournament();
    static void SuddenDeathQuitAndResetStaticVariables();

    // The world cup. Its reset goes on to the main menu, unless it is the one that stays in the scene.
    static void wcSavetournamentStaticVariablesValue();
    static void wcLoadtournamentStaticVariablesValue();
    static void wcQuitAndResetStaticVariables();
    static void wcResetWithoutSceneLoad();
    static void wcSaveWinningTeam();
    static void wcLoadWinningTeam();

private:
    static constexpr const char* kWorldTourKey = "WORLDTOUR";

    // Writes down the tour's entry of a save from before it had one, before the cup's entry changes.
    static void keepWorldTourEntry();
};

} // namespace drovana
