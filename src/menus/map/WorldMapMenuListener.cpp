/*
 * Runs the two views of the tour, continents and countries, from the locks that worldtour keeps.
 * Starter shows the continents; a choice goes through enter, which fills the list and sets limit,
 * and then through markCountries, which needs that limit to place the locks and markers. A watched
 * video opens the country in currentUnlockCountry and draws the list again.
 */
#include "menus/map/WorldMapMenuListener.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {

using worldtour::kContinents;

namespace {

constexpr int kCoinsForLockedCountry = 50;

// The marker moves under the lock's parent first, since local positions only compare under the
// same parent.
void placeBeside(Node& marker, const Node& lock, vec3 offset) {
    marker.setParent(lock.parent());
    marker.local.position = lock.local.position + offset;
}

// The running tween is stopped and the scale put back to 1, so that a second press during the
// bounce does not start from a half-way size.
void rattle(Node& lock) {
    stopTweens(lock);
    lock.local.scale = vec3(1);
    scaleFrom(lock, vec3(1.5F), {.duration = 0.4F, .ease = Ease::OutBounce});
}

} // namespace

void WorldMapMenuListener::Starter() {
    worldtour::open(kContinents.front());
    continentParent->setActive(true);
    countryList->setActive(false);
    for (std::size_t index = 0; index < continents.size(); ++index) {
        const bool isOpen = worldtour::isOpen(kContinents[index]);
        continents[index].land->setEnabled(isOpen);
        continents[index].lock->setActive(!isOpen);
        // Each open continent takes the pointer from the one before it, so the last open one keeps
        // it.
        if (isOpen) pointer->setParent(continents[index].pointerPlace.get());
    }
}

void WorldMapMenuListener::SelectContinent(const Node& continent) {
    if (!enter(continent.name)) return;
    currentUnlockCountry = markCountries(0);
    Log::info("selected contenet: {}", continent.name);
}

void WorldMapMenuListener::SelectContinentAgain(const std::string& continent) {
    if (enter(continent)) markCountries(1);
}

// A locked continent is refused before anything is changed, so the view and the selected continent
// stay as they were.
bool WorldMapMenuListener::enter(const std::string& continent) {
    if (!worldtour::isOpen(continent)) {
        AlertDialogManager::open("win against all the team of current region to unlock me.", true);
        return false;
    }
    hub().selectedContinent = continent;
    continentParent->setActive(false);
    countryList->setActive(true);
    for (std::size_t index = 0; index < continents.size(); ++index)
        continents[index].regionTeams->setActive(kContinents[index] == continent);

    const ControllerScript::Names& teams = ControllerScript::teamsOf(continent);
    limit = static_cast<int>(teams.size());
    int place = 0; // the player's own team is passed over
    // Places past limit are hidden along with the player's own team. With 4 teams and the own one
    // at index 1, cards 0, 2 and 3 show the numbers 1, 2 and 3.
    for (int index = 0; index < std::ssize(countries); ++index) {
        const bool isOnTour = index < limit && !worldtour::isOwnTeam(continent, index);
        countries[index].card->setActive(isOnTour);
        if (!isOnTour) continue;
        countries[index].number->text = toText(++place);
        countries[index].flag->sprite = hub().myflag(teams[index]);
        countries[index].name->text = teams[index];
    }
    return true;
}

// The lock of a country is looked up under firstKey + index, so with a firstKey of 1, country 0
// reads key 1.
int WorldMapMenuListener::markCountries(int firstKey) {
    int next = 0;
    for (int index = 0; index < limit; ++index) {
        const bool isOpen = worldtour::isOpen(hub().selectedContinent, firstKey + index);
        countries[index].lock->setActive(!isOpen);
        countries[index].shade->setActive(!isOpen);
        // The own team's place does not count as progress, whether its key is open or not.
        if (isOpen && !worldtour::isOwnTeam(hub().selectedContinent, index)) next = index + 1;
    }
    if (next > 0) markLastOpen(next - 1);
    // With countries 0 and 1 open and the own team at 2, next is 2 after the loop, the markers go
    // to country 1, and this step makes the answer 3.
    if (worldtour::isOwnTeam(hub().selectedContinent, next)) ++next;

    // When next reaches limit, no country follows, and countries[next] could lie past the end of
    // the list.
    watchVideoButtonSprite->setActive(next < limit);
    if (next < limit) placeBeside(*watchVideoButtonSprite, *countries[next].lock, vec3(0));
    return next;
}

void WorldMapMenuListener::markLastOpen(int country) {
    placeBeside(*teamPointer, *countries[country].lock, kPointerFromLock);
    pinGlow->setParent(continents.at(worldtour::indexOf(hub().selectedContinent)).pins[country].get());
}

void WorldMapMenuListener::SelectCountry(const Node& country) {
    const int index = parseInt(country.name).value();
    if (!worldtour::isOpen(hub().selectedContinent, index)) {
        hub().selectedCountry = index;
        hub().neededCoins = kCoinsForLockedCountry;
        return rattle(*countries[index].lock);
    }
    ControllerScript::team2 = index;
    ControllerScript::team2Name = ControllerScript::getTeamNameInt(index);
    // One past the opponent's index, while the locked branch stores the index itself: country 3
    // gives 4 here and 3 there.
    hub().selectedCountry = index + 1;
    handOver(*this, hub().Menu_Versus);
}

void WorldMapMenuListener::backButtonClicked() {
    // From the list of countries, back goes up to the continents first; only from there does it
    // leave for the main menu.
    if (continentParent->isActive()) return handOver(*this, hub().Menu_Main);
    Starter();
}

void WorldMapMenuListener::watchVideoButton() {
    hub().rewardCurrentState = DataHandler::AdRewardStates::MapLevel;
    if (!AdController::instance) return;
    // Subscribed before the ad is shown, so that its outcome cannot be missed. The three handlers
    // all end the waiting, so one video's subscriptions do not linger into the next.
    AdController::gaveRewardMethod.subscribe(*this, &WorldMapMenuListener::onVideoWatched);
    AdController::cancelRewardedAdMethod.subscribe(*this, &WorldMapMenuListener::stopWaitingForVideo);
    AdController::noRewardedVideoMethod.subscribe(*this, &WorldMapMenuListener::stopWaitingForVideo);
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
}

// The list comes back, to show what the video has opened.
void WorldMapMenuListener::onVideoWatched() {
    stopWaitingForVideo();
    unlockCountry();
    // unlockCountry ends in Starter, which hides the list, so enter has to bring it back. The new
    // answer then moves the video's offer on.
    if (enter(hub().selectedContinent)) currentUnlockCountry = markCountries(0);
}

void WorldMapMenuListener::stopWaitingForVideo() {
    AdController::gaveRewardMethod.unsubscribe(*this);
    AdController::cancelRewardedAdMethod.unsubscribe(*this);
    AdController::noRewardedVideoMethod.unsubscribe(*this);
}

void WorldMapMenuListener::unlockCountry() {
    worldtour::open(hub().selectedContinent, currentUnlockCountry);
    hub().rewardCurrentState = DataHandler::AdRewardStates::Insufficient;
    Starter();
}

} // namespace drovana
