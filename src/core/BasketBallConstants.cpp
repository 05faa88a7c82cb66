/*
 * Reads and writes the player's progress as single values in the preferences, under keys that are
 * fixed strings or are built from a prefix. Setters store what they are given, while the getters
 * for coins, chosen items, the own team and performance repair a value that is out of range. The
 * entries to the cup and the tour are linked: whatever changes the cup's entry must first settle
 * the tour's. Loading the team or the performance puts the result on ControllerScript or the hub,
 * so the hub must exist by then.
 */
#include "core/BasketBallConstants.h"

#include <algorithm>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "modes/map/WorldTour.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"

namespace drovana {
namespace {

constexpr int kStartingCoins = 200;
constexpr float kDefaultPerformance = 0.5F;
constexpr std::string_view kDefaultRegion = "America";
// An index into the teams of kDefaultRegion. loadMySelectedTeam falls back to it without a further
// check, so that region needs at least eight teams.
constexpr int kDefaultTeam = 7;

// Compares the text of the prefix, not the pointer. A prefix that is neither kits nor ball gets
// the count of the stadiums, so a new shop needs a case of its own here.
int itemCount(std::string_view prefix) {
    if (prefix == BasketBallConstants::kits) return BasketBallConstants::kKitCount;
    return prefix == BasketBallConstants::ball ? BasketBallConstants::kBallCount
                                               : BasketBallConstants::kStadiumCount;
}

// Guards the callers that use the result as an index. With 13 kits, 0 to 12 pass, while a stored
// 13 or -1 reads as item 1; the stored value itself is left as it is.
int storedItem(std::string_view key, std::string_view prefix) {
    const int index = Preferences::getInt(key, BasketBallConstants::kDefaultItem);
    return index >= 0 && index < itemCount(prefix) ? index : BasketBallConstants::kDefaultItem;
}

// Counts from 0 and includes the default item, whose key has to be set like the others.
bool ownsEveryItem(std::string_view prefix) {
    for (int index = 0; index < itemCount(prefix); ++index) {
        if (!Preferences::isSet(BasketBallConstants::itemKey(prefix, index))) return false;
    }
    return true;
}

// The chosen item and the owned items lie side by side: "CKITS" holds the index of the chosen kit,
// "KITS3" the ownership of kit 3.
std::string currentItemKey(std::string_view prefix) {
    return std::string("C").append(prefix);
}

std::string watchedAdsKey(std::string_view itemName) {
    return std::string("WatchedAd_").append(itemName);
}

} // namespace

int BasketBallConstants::getCoins() {
    // A damaged file may hold any number.
    return std::max(Preferences::getInt("COINS_KEY", kStartingCoins), 0);
}

// Stores a negative balance as it is; only getCoins raises it to 0.
void BasketBallConstants::updateCoins(int coins) {
    Preferences::saveInt("COINS_KEY", coins);
}

// The runs use it for the knockout draw's keys as well, so a change of format would orphan saved
// teams along with saved items.
std::string BasketBallConstants::itemKey(std::string_view prefix, int index) {
    return std::string(prefix) + toText(index);
}

// Takes a complete key, as itemKey makes it, not a prefix. The tutorials share it through
// unlockTutorial.
void BasketBallConstants::unlockItem(std::string_view key) {
    Preferences::saveInt(key, 1);
}

bool BasketBallConstants::isItemUnlocked(std::string_view key) {
    return Preferences::isSet(key);
}

int BasketBallConstants::getCurrentItem(std::string_view prefix) {
    return storedItem(currentItemKey(prefix), prefix);
}

// Checks neither the range nor the ownership of the target. getCurrentItem catches a bad range on
// reading, but ownership is up to the caller.
void BasketBallConstants::setCurrentItem(std::string_view prefix, int target) {
    Preferences::saveInt(currentItemKey(prefix), target);
}

bool BasketBallConstants::isAllKitUnlocked() {
    return ownsEveryItem(kits);
}

bool BasketBallConstants::isAllballUnlocked() {
    return ownsEveryItem(ball);
}

bool BasketBallConstants::isAllEnvUnlocked() {
    return ownsEveryItem(enviorment);
}

void BasketBallConstants::unlockKnockout() {
    Preferences::saveInt("KNOCKOUT", 1);
}

void BasketBallConstants::lockKnockout() {
    Preferences::saveInt("KNOCKOUT", 0);
}

bool BasketBallConstants::isKnockoutUnlocked() {
    return Preferences::isSet("KNOCKOUT");
}

void BasketBallConstants::unLockTournament() {
    Preferences::saveInt("TOURNAMENT", 1);
}

// Does not close a league that is under way, because isTournamentUnlock also accepts
// tournamentSave. tournamentQuitAndResetStaticVariables clears both.
void BasketBallConstants::LockTournament() {
    Preferences::saveInt("TOURNAMENT", 0);
}

// A league that was begun at the main menu's card before that card gave a ticket is under way without one.
bool BasketBallConstants::isTournamentUnlock() {
    return Preferences::isSet("TOURNAMENT") || Preferences::isSet("tournamentSave");
}

void BasketBallConstants::unlockWorldCup() {
    // Must come before the write: in a save without a tour entry, a cup unlocked first would read
    // as an unlocked tour.
    keepWorldTourEntry();
    Preferences::saveInt("WORLDCUP", 1);
}

void BasketBallConstants::lockWorldCup() {
    // Must come before the write here too. A save with WORLDCUP at 1 and no tour entry first gets
    // WORLDTOUR at 1, and so keeps the tour when the cup goes to 0.
    keepWorldTourEntry();
    Preferences::saveInt("WORLDCUP", 0);
}

void BasketBallConstants::unlockWorldTour() {
    Preferences::saveInt(kWorldTourKey, 1);
}

// The tour once shared the cup's entry, which a cup's reset took from it. A save of that time holds the
// tour's entry if it holds the shared one, or if the tour has been entered at all.
bool BasketBallConstants::isWorldTourUnlocked() {
    // Once the tour's own key exists it decides alone, even when it holds 0; the cup is asked only
    // while the key is missing.
    if (Preferences::has(kWorldTourKey)) return Preferences::isSet(kWorldTourKey);
    return isWorldcupUnlocked() || worldtour::isOpen(worldtour::kContinents.front());
}

void BasketBallConstants::keepWorldTourEntry() {
    // Writes at most once, since the key exists afterwards. A 0 is written as well, so that a cup
    // unlocked later does not open the tour.
    if (!Preferences::has(kWorldTourKey)) Preferences::setInt(kWorldTourKey, isWorldTourUnlocked() ? 1 : 0);
}

bool BasketBallConstants::isWorldcupUnlocked() {
    return Preferences::isSet("WORLDCUP");
}

void BasketBallConstants::SetNewWorldCupUnlock(int unlocked) {
    Preferences::setInt("NewWorldCup", unlocked);
}

int BasketBallConstants::GetNewWorldCupUnlock() {
    return Preferences::getInt("NewWorldCup");
}

// The two belong together: the index counts within the region's teams and means nothing without
// it.
void BasketBallConstants::saveMySelectedTeam(std::string_view region, int teamIndex) {
    Preferences::setString("myRegion", region);
    Preferences::setInt("mySelectedTeam", teamIndex);
}

void BasketBallConstants::loadMySelectedTeam() {
    // References to the statics themselves, so each correction below takes effect on
    // ControllerScript at once.
    std::string& region = ControllerScript::myRegion;
    int& index = ControllerScript::team1;
    region = Preferences::getString("myRegion", kDefaultRegion);
    index = Preferences::getInt("mySelectedTeam", kDefaultTeam);

    // A region or a place that the tables do not have reads as the default team.
    if (ControllerScript::teamsOf(region).empty()) region = kDefaultRegion;
    // Resets both halves, as the index belongs to the region. In a region of 30 teams, a stored 30
    // or -1 gives team 7 of the default region.
    if (index < 0 || index >= std::ssize(ControllerScript::teamsOf(region))) {
        region = kDefaultRegion;
        index = kDefaultTeam;
    }
    ControllerScript::team1Name = ControllerScript::teamsOf(region)[index];
    DataHandler::instance->mySelectedTeam = ControllerScript::team1Name;
    Analytics::customEvent("Country Selection", {{ControllerScript::team1Name, 1}});
}

void BasketBallConstants::setMyUniformTexture(int index) {
    Preferences::setInt("MyUniform", index);
}

// Has a key of its own, apart from the shop's "CKITS", but is held to the same range of kits.
int BasketBallConstants::getMyUniform() {
    return storedItem("MyUniform", kits);
}

void BasketBallConstants::setPerformance() {
    Preferences::setFloat("Performance", DataHandler::instance->PLAYER_PERFORMANCE_VALUE);
}

// Returns nothing: the value goes to the hub, held between 0 and 1, so that a stored 1.7 arrives
// as 1.
void BasketBallConstants::getPerformance() {
    DataHandler::instance->PLAYER_PERFORMANCE_VALUE =
        std::clamp(Preferences::getFloat("Performance", kDefaultPerformance), 0.0F, 1.0F);
}

// Overwrites without comparing, so the caller has to know that the score is a new best.
void BasketBallConstants::updateBestScore(int score) {
    Preferences::saveInt("BESTSCORE", score);
}

int BasketBallConstants::getBestScore() {
    return Preferences::getInt("BESTSCORE");
}

void BasketBallConstants::PlayedShootTitiorial() {
    Preferences::saveInt("SHOOTINGTITOIRALL", 1);
}

bool BasketBallConstants::hasPlayShootTitiorial() {
    return Preferences::isSet("SHOOTINGTITOIRALL");
}

void BasketBallConstants::setAcheivements(int count) {
    Preferences::saveInt("NumberOfUnlockedAchievements", count);
}

std::string BasketBallConstants::getPlayerName() {
    return Preferences::getString("playerName");
}

int BasketBallConstants::getPlayerAge() {
    return Preferences::getInt("playerAge", 1);
}

// The flag is inverted: a stored 1 means that the first time is over.
bool BasketBallConstants::isUserPlayingFirstTime() {
    return Preferences::getInt("isUserPlayingMatchFirstTime") == 0;
}

void BasketBallConstants::userPlayingFirstTime() {
    Preferences::saveInt("isUserPlayingMatchFirstTime", 1);
}

bool BasketBallConstants::isUserCompleteingMatchFirstTime() {
    return Preferences::getInt("isUserCompleteingMatchFirstTime") == 0;
}

void BasketBallConstants::userCompleteingMatchFirstTime() {
    Preferences::saveInt("isUserCompleteingMatchFirstTime", 1);
}

bool BasketBallConstants::hasUserRatedApp() {
    return ControllerScript::hasUserRatedApp();
}

void BasketBallConstants::userHasRatedApp() {
    ControllerScript::userHasRatedApp();
}

void BasketBallConstants::SetGoalAdValue(int value) {
    Preferences::setInt("GoalAdValue", value);
}

int BasketBallConstants::GetGoalAdValue() {
    return Preferences::getInt("GoalAdValue", 1);
}

void BasketBallConstants::SetGoalAdModNumber(int value) {
    Preferences::setInt("GoalAdModNum", value);
}

int BasketBallConstants::GetGoalAdModNumber() {
    return Preferences::getInt("GoalAdModNum", 1);
}

// Takes the new total for this item, not an increment.
void BasketBallConstants::SetTotalWatchedAds(std::string_view itemName, int count) {
    Preferences::setInt(watchedAdsKey(itemName), count);
}

int BasketBallConstants::GetTotalWatchedAds(std::string_view itemName) {
    return Preferences::getInt(watchedAdsKey(itemName));
}

void BasketBallConstants::SetSaveTimeForIAPPop(std::string_view time) {
    Preferences::setString("SaveTimeForIAPPop", time);
}

// Gives the text as it was saved, or "0" if there is none, so a caller that parses it must accept
// that too.
std::string BasketBallConstants::GetSaveTimeForIAPPop() {
    return Preferences::getString("SaveTimeForIAPPop", "0");
}

// Kept in memory only. Both arguments are bools, and the offer for purchase comes first, so
// swapped ones would compile unnoticed.
void BasketBallConstants::SetOfferStates(bool iapOffer, bool rewardOffer) {
    iapOfferClicked = iapOffer;
    rewardAdOfferClicked = rewardOffer;
}

} // namespace drovana
