#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/PerRun.h"

namespace drovana {

class MenuMusicController;

// The board on which the screens set up the next match and find the result of the last one, with the team
// tables, the settings and the two scene loaders that all of them share.
class ControllerScript {
public:
    using Names = std::vector<std::string>;

    enum class DifficultyState { EASY, NORMAL, HARD };

    static inline int team1 = 0; // the own team's index in its region's table
    static inline int team2 = 0; // the opponent's, in the table of the hub's selectedContinent
    static inline std::string myRegion;
    static inline std::string team1Name;
    static inline std::string team2Name;
    static inline std::string winningTeam; // of the last match; empty for a draw
    static inline bool matchDraw = false;
    static inline bool isTorunament = false;
    static inline bool isTeamTired = false;
    static inline bool sprintEnabled = false;
    static inline DifficultyState difficultyState = DifficultyState::EASY;

    // What the own team's shot speed is multiplied by, from the shortest shots to the longest.
    static inline float smallDist = 0;
    static inline float mediumDist = 0;
    static inline float largeDist = 0;
    static inline float xlargeDist = 0;

    static inline const PerRun perRun{team1,           team2,     myRegion,     team1Name,   team2Name,
                                      winningTeam,     matchDraw, isTorunament, isTeamTired, sprintEnabled,
                                      difficultyState, smallDist, mediumDist,   largeDist,   xlargeDist};

    // Names and shirt numbers for the squad.
    static const Names getArrayOfPlayers;
    static const Names getNumberOfPlayers;

    // Stored indices point into these tables, so their order is fixed.
    static const Names AmericanTeams;
    static const Names OceanicTeams;
    static const Names AfricanTeams;
    static const Names EuropianTeams;
    static const Names LeagueTeams;
    static const Names League2Teams;
    static const Names AsianTeams;

    static void LoadMenuScene();
    static void LoadGamePlayScene();
    static void loadShootingScene();

    // The table of a region key such as "America" or "League2"; empty for any other text.
    static const Names& teamsOf(std::string_view region);

    // From the table of the hub's selectedContinent; empty when there is no such entry.
    static std::string getTeamNameInt(int TeamNumber);
    static Names getTeamNameForWC();
    static Names getArrayOfTeams() { return LeagueTeams; }
    static Names getArrayOfClubTeams();
    static Names GetTeamsForWC() { return AmericanTeams; }

    static bool isSoundOn();
    static void toggleSoundOnOff(bool shouldSoundEnabled);
    static MenuMusicController* getBGMController();

    static void userHasRatedApp();
    static bool hasUserRatedApp();
    static void userHasViewedTutorial();
    static bool hasUserViewedTutorial();
    static void playedFirstTime();

    // True once the first-run set-up has been done.
    static bool isPlayingFirstTime();

    // The match length, from 1 to 5.
    static void setGamePlayTimeFactor(int factor);
    static int getGamePlayTimeFactor();

    // Call once for every match that gets a result, played or simulated. Counts it as played, counts a win,
    // keeps the win streak, and unlocks the achievements for wins and for a draw.
    static void recordMatchResult(int ownScore, int opponentScore);
    static void recordAMatchWon();
    static int totalNumberOfMatchesWon();
    static void recordAMatchComplete();
    static int totalNumberOfMatchesPlayed();

    // Opens the squad line-up after a match, with the manager's advice.
    static void lineUpMenuCalled();

    static void AutoReplayOnOff(int flag);
    static bool isAutoReplayEnabled();
    static void toggleFacebookSharingOnOff(int flag);
    static bool isFacebookSharingEnabled();
    static std::string getSocialSharingMessage() { return "we win "; }
    static void EveryPlayOnOff(int flag);
    static bool isEveryPlayOn();
    static bool isEveryPlayOnOffEnabled() { return isEveryPlayOn(); }
    static void toggleRadarOnOff(int flag);
    static bool isRadarOn();
    static void setCurrentSelectedStadium(int stadium);
    static int getCurrentSelectedStadium();
    static void unlockStadium(std::string_view key);
    static bool isStadiumUnlock(std::string_view key);
    static void lockStadiums();

    // In the arena, destroys both teams and the camera.
    static void manuallyDestroyAnimationClipsFromPlayers();
};

} // namespace drovana
