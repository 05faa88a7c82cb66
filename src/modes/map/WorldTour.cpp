/*
 * Answers which parts of the world tour are open, from unlock marks kept under a continent's name
 * or a key such as "Asia_2". The player's own team never has to be beaten, so isOpen looks past it
 * to the country before.
 */
#include "modes/map/WorldTour.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "platform/Preferences.h"

namespace drovana::worldtour {
namespace {

std::string keyOf(std::string_view continent, int country) {
    return std::string(continent) + "_" + toText(country);
}

} // namespace

int indexOf(std::string_view continent) {
    const auto* found = std::ranges::find(kContinents, continent);
    return found == kContinents.end() ? -1 : static_cast<int>(found - kContinents.begin());
}

bool isOpen(std::string_view continent) {
    return BasketBallConstants::isItemUnlocked(continent);
}

bool isOpen(std::string_view continent, int country) {
    if (BasketBallConstants::isItemUnlocked(keyOf(continent, country))) return true;
    // If the own team is country 2, country 3 is open as soon as 2 is. For country 0 the search
    // ends, as isOwnTeam turns down -1.
    return isOwnTeam(continent, country - 1) && isOpen(continent, country - 1);
}

bool isOwnTeam(std::string_view continent, int country) {
    const ControllerScript::Names& teams = ControllerScript::teamsOf(continent);
    return country >= 0 && country < std::ssize(teams) &&
           teams[country] == DataHandler::instance->mySelectedTeam;
}

void open(std::string_view continent) {
    const Preferences::Transaction transaction;
    BasketBallConstants::unlockItem(continent);
    open(continent, 0);
}

void open(std::string_view continent, int country) {
    BasketBallConstants::unlockItem(keyOf(continent, country));
}

} // namespace drovana::worldtour
