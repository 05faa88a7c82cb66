/*
 * Looks up team names by region, switches scenes, keeps the player's settings and match counters
 * in Preferences, and prepares the line-up screen after a match. There are no objects of this
 * class: everything is static, and what has to outlast a run goes through Preferences under fixed
 * text keys, so a setter and its getter must use the same key. The region lookups, the loading
 * screens and the line-up work on DataHandler::instance without testing it, so the hub must exist
 * before they are called. A match result passes through recordMatchResult, which updates the
 * counters first and then judges the achievements from them.
 */
#include "core/ControllerScript.h"

#include <array>

#include "core/AchievementManager.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "core/audio/MenuMusicController.h"
#include "core/audio/SoundEffectManager.h"
#include "engine/scene/Scene.h"
#include "modes/GameModeManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr int kWinsForAchievement = 10;
constexpr int kStreakForAchievement = 5;
constexpr int kDefaultTimeFactor = 1;
constexpr int kLargestTimeFactor = 5; // beyond it the match clock would stand still or run backwards

// The argument is the length of the current losing run, with 0 meaning that the last match was
// won. The grouped cases share a text: 4 gives the same advice as 2, and 6 the same as 3. From 7
// on, the default text is used.
const char* adviceAfterLosses(int lossesInARow) {
    switch (lossesInARow) {
        case 0: return "Your team players look tired, lets substitute them";
        case 1: return "Its a first loss, lets check out team line up";
        case 2:
        case 4:
        case 5: return "Its a worry time,Substitute Player by best skilled players";
        case 3:
        case 6: return "Its been 3 defeats in a row, We have to change our strategy now";
        default: return "Train players to enhance their skills";
    }
}

} // namespace

// clang-format off
const ControllerScript::Names ControllerScript::getArrayOfPlayers{
    "Marcus", "Theo", "Andre", "Kofi", "Diego", "Ivan", "Jalen", "Omar", "Nico", "Emil", "Tariq", "Hugo",
    "Kenji", "Ravi", "Felix"};
const ControllerScript::Names ControllerScript::getNumberOfPlayers{
    "01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23", "25", "27", "29"};

const ControllerScript::Names ControllerScript::AmericanTeams{
    "Venezuela", "USA", "Canada", "Uruguay", "Panama", "Jamaica", "Mexico", "Brazil", "Argentina"};
const ControllerScript::Names ControllerScript::OceanicTeams{
    "Newzealand", "Indonesia", "Fiji", "PNG", "Australia"};
const ControllerScript::Names ControllerScript::AfricanTeams{
    "Angola", "Ukraine", "South Africa", "Nicaragua", "Senegal", "Egypt", "Ivory Coast"};
const ControllerScript::Names ControllerScript::EuropianTeams{
    "Turkey", "Poland", "Russia", "Bulgaria", "France", "Serbia", "England", "Ireland", "Italy", "Spain",
    "Portugal", "Germany"};
const ControllerScript::Names ControllerScript::LeagueTeams{
    "RCK", "BUL", "WAR", "KNC", "CAV", "GRZ", "CLP", "SPR", "SUN", "PAC", "MVK", "6ERS"};
const ControllerScript::Names ControllerScript::League2Teams{
    "CLT", "LAK", "THD", "WLV", "RAP", "HOR", "LOS"};
const ControllerScript::Names ControllerScript::AsianTeams{
    "China", "Cuba", "Dominican", "North Korea", "India", "Iraq", "Japan", "Kazakhstan", "Pakistan",
    "Philippines", "South Korea", "Thailand"};
// clang-format on

void ControllerScript::LoadMenuScene() {
    loadScene(scenes::kMenus);
}

// In challenge mode the arena is requested without the loading screen; in the other modes the
// screen is instantiated before the request.
void ControllerScript::LoadGamePlayScene() {
    if (GameModeManager::mode != GameModeManager::GameMode::CHALLENGES)
        instantiate(DataHandler::instance->Menu_Loading);
    loadSceneSoon(scenes::kArena);
}

void ControllerScript::loadShootingScene() {
    instantiate(DataHandler::instance->Menu_Loading);
    loadSceneSoon(scenes::kShooting);
}

// Keys are compared exactly, including case, so "europe" finds nothing. The result refers to a
// shared table and is not a copy; callers that want their own list must copy it, as
// getTeamNameForWC does.
const ControllerScript::Names& ControllerScript::teamsOf(std::string_view region) {
    // Holds pointers, so the tables are not copied. A new region needs an entry here, and the
    // array size of 7 must grow with it.
    static constexpr std::array<std::pair<std::string_view, const Names*>, 7> kRegions{{
        {"America", &AmericanTeams},
        {"Oceania", &OceanicTeams},
        {"Africa", &AfricanTeams},
        {"Europe", &EuropianTeams},
        {"League", &LeagueTeams},
        {"League2", &League2Teams},
        {"Asia", &AsianTeams},
    }};
    // Static because the function returns a reference, which would dangle if the empty list were a
    // local that ended with the call.
    static const Names none;
    for (const auto& [key, teams] : kRegions) {
        if (key == region) return *teams;
    }
    return none;
}

// The region comes from the hub, so the same number names another team once selectedContinent
// changes. With "Oceania", which has five entries, 4 gives "Australia", while 5 and -1 give an
// empty string.
std::string ControllerScript::getTeamNameInt(int TeamNumber) {
    const Names& teams = teamsOf(DataHandler::instance->selectedContinent);
    return TeamNumber >= 0 && TeamNumber < std::ssize(teams) ? teams[TeamNumber] : "";
}

ControllerScript::Names ControllerScript::getTeamNameForWC() {
    Log::info("continent: {}", DataHandler::instance->selectedContinent);
    return teamsOf(DataHandler::instance->selectedContinent);
}

// This order is its own and does not match LeagueTeams: index 3 is "CAV" here but "KNC" there. An
// index into one list must not be used with the other.
ControllerScript::Names ControllerScript::getArrayOfClubTeams() {
    return {"RCK", "BUL", "WAR", "CAV", "GRZ", "CLP", "RAP", "SUN",
            "MVK", "CLT", "LAK", "THD", "HWK", "PAC", "KNC"};
}

bool ControllerScript::isSoundOn() {
    return Preferences::isSet("soundEnabled", true);
}

// SoundManager::instance is used without a test, so it must exist by now. The choice is stored
// first, so that whatever asks isSoundOn during the rest of the call gets the new answer.
// Switching on picks the music by scene: the in-game track in the arena, the menu track elsewhere.
void ControllerScript::toggleSoundOnOff(bool shouldSoundEnabled) {
    Preferences::saveInt("soundEnabled", shouldSoundEnabled ? 1 : 0);
    SoundManager& sound = *SoundManager::instance;
    if (!shouldSoundEnabled) {
        sound.stopAllEffects();
        sound.stopClockSound();
    } else if (sceneName() == scenes::kArena) {
        sound.playinGameBgMusic();
    } else {
        sound.playMenuBgMusic();
    }

    // The crowd manager may be absent, unlike the SoundManager above, so it is tested before use.
    if (const Ref<SoundEffectManager> crowd = SoundEffectManager::mInstance) {
        shouldSoundEnabled ? crowd->playCrowdSound() : crowd->stopCrowdSound();
    }
}

// Searches by tag on each call instead of keeping a pointer, so a scene change leaves nothing
// stale here.
MenuMusicController* ControllerScript::getBGMController() {
    return findWithTag<MenuMusicController>("BGMController");
}

void ControllerScript::userHasRatedApp() {
    Preferences::saveInt("isRatesUS", 1);
}

bool ControllerScript::hasUserRatedApp() {
    return Preferences::isSet("isRatesUS");
}

void ControllerScript::userHasViewedTutorial() {
    Preferences::saveInt("ViewedTutorial", 1);
}

bool ControllerScript::hasUserViewedTutorial() {
    return Preferences::isSet("ViewedTutorial");
}

// From here on isPlayingFirstTime returns true, so a caller looking for a fresh player has to
// negate it.
void ControllerScript::playedFirstTime() {
    Preferences::saveInt("FirstMatch", 1);
}

bool ControllerScript::isPlayingFirstTime() {
    return Preferences::isSet("FirstMatch");
}

// Stores the value as given; the range is enforced when getGamePlayTimeFactor reads it.
void ControllerScript::setGamePlayTimeFactor(int factor) {
    Preferences::saveInt("GamePlayTimeCounter", factor);
}

// A stored value outside 1 to 5 is replaced by the default, not moved to the nearest limit: 5
// stays 5, but 6 and 0 both give 1.
int ControllerScript::getGamePlayTimeFactor() {
    const int stored = Preferences::getInt("GamePlayTimeCounter", kDefaultTimeFactor);
    return stored >= 1 && stored <= kLargestTimeFactor ? stored : kDefaultTimeFactor;
}

void ControllerScript::recordMatchResult(int ownScore, int opponentScore) {
    using enum AchievementManager::AchievementNames;
    const Preferences::Transaction transaction;
    const bool won = ownScore > opponentScore;
    // Worked out from the stored streak plus this win; a draw ends the streak just as a loss does.
    // With 4 stored, a win makes 5 and reaches the achievement below.
    const int streak = won ? Preferences::nextCount("WinStreak") : 0;

    // The counters must be updated before the checks below, because totalNumberOfMatchesWon reads
    // the stored count. After nine wins, the tenth is counted here and unlocks its achievement in
    // the same call.
    recordAMatchComplete();
    if (won) recordAMatchWon();
    Preferences::setInt("WinStreak", streak);

    if (ownScore == opponentScore) AchievementManager::unlockOnce(DRAWAMATCH);
    // Tested after every match, won or not, and with >= instead of ==, so a total already past ten
    // still qualifies. Later matches therefore ask again, which is why unlockOnce is used.
    if (totalNumberOfMatchesWon() >= kWinsForAchievement) AchievementManager::unlockOnce(WIN10MATCHES);
    if (streak >= kStreakForAchievement) AchievementManager::unlockOnce(WIN5CONTINOUSMATHCES);
}

// nextCount only supplies the new number; it is the save that makes it count. Calling this beside
// recordMatchResult would count the win twice.
void ControllerScript::recordAMatchWon() {
    Preferences::saveInt("MatchedWon", Preferences::nextCount("MatchedWon"));
}

int ControllerScript::totalNumberOfMatchesWon() {
    return Preferences::getInt("MatchedWon");
}

void ControllerScript::recordAMatchComplete() {
    Preferences::saveInt("MatchedPlayed", Preferences::nextCount("MatchedPlayed"));
}

int ControllerScript::totalNumberOfMatchesPlayed() {
    return Preferences::getInt("MatchedPlayed");
}

// Call once for each match: every call with a winner other than PLAYER adds a loss, so reopening
// the screen this way would lengthen the losing run. The advice is written to the hub before the
// line-up is instantiated, so it is ready when the screen appears.
void ControllerScript::lineUpMenuCalled() {
    DataHandler& hub = *DataHandler::instance;
    isTeamTired = true;
    hub.totalConsecutiveLoses = hub.winner == DataHandler::Winner::PLAYER ? 0 : hub.totalConsecutiveLoses + 1;
    hub.managerAdvice = adviceAfterLosses(hub.totalConsecutiveLoses);

    // A header may already be on screen, and a second one would be stacked on it.
    if (!findWithTag("Header")) instantiate(hub.Menu_Header);
    instantiate(hub.Menu_PlayerLineUp);
}

void ControllerScript::AutoReplayOnOff(int flag) {
    Preferences::saveInt("AutoReplay", flag);
}

bool ControllerScript::isAutoReplayEnabled() {
    return Preferences::isSet("AutoReplay");
}

void ControllerScript::toggleFacebookSharingOnOff(int flag) {
    Preferences::saveInt("FacebookSharing", flag);
}

bool ControllerScript::isFacebookSharingEnabled() {
    return Preferences::isSet("FacebookSharing", true);
}

void ControllerScript::EveryPlayOnOff(int flag) {
    Preferences::saveInt("EveryPlay", flag);
}

bool ControllerScript::isEveryPlayOn() {
    return Preferences::isSet("EveryPlay", true);
}

void ControllerScript::toggleRadarOnOff(int flag) {
    Preferences::saveInt("radarEnabled", flag);
}

bool ControllerScript::isRadarOn() {
    return Preferences::isSet("radarEnabled", true);
}

void ControllerScript::setCurrentSelectedStadium(int stadium) {
    Preferences::saveInt("CurrentSelectedStadium", stadium);
}

// Stadium numbers start at 1 here, the answer when nothing has been chosen yet. Whether the
// stadium is unlocked is not checked.
int ControllerScript::getCurrentSelectedStadium() {
    return Preferences::getInt("CurrentSelectedStadium", 1);
}

// The key is the whole preference name, such as "stadium2", and isStadiumUnlock must be given the
// same text.
void ControllerScript::unlockStadium(std::string_view key) {
    Preferences::saveInt(key, 1);
}

bool ControllerScript::isStadiumUnlock(std::string_view key) {
    return Preferences::isSet(key);
}

// Resets just these two keys; a stadium unlocked under another key stays unlocked.
void ControllerScript::lockStadiums() {
    Preferences::setInt("stadium2", 0);
    Preferences::saveInt("stadium3", 0);
}

void ControllerScript::manuallyDestroyAnimationClipsFromPlayers() {
    // Other scenes may have nodes with these tags too, the main camera above all, and they must
    // survive a call made there.
    if (sceneName() != scenes::kArena) return;
    for (const char* tag : {"PlayerTeam1", "OponentTeam", "GoalKeeper", "GoalKeeper_Oponent", "MainCamera"}) {
        for (const Ref<Node>& tagged : findAllWithTag(tag)) tagged->destroy();
    }
}

} // namespace drovana
