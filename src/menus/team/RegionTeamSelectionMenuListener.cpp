/*
 * Shows regions first, then the teams of the region held in hub().selectedContinent, the value
 * that fillRows() reads to fill the rows. Picking a team stores it through chooseOwnTeam(),
 * redraws the rows and, after short delays, updates the header and leaves the screen.
 */
#include "menus/team/RegionTeamSelectionMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/team/OwnTeam.h"
#include "platform/Log.h"

namespace drovana {
namespace {

// Seconds.
constexpr float kOpeningHeaderDelay = 0.01F;
constexpr float kChoiceHeaderDelay = 0.1F;
constexpr float kLeavingDelay = 0.5F;

} // namespace

void RegionTeamSelectionMenuListener::onCreate() {
    // fillRows() compares each team with mySelectedTeam, so the stored one is loaded first.
    BasketBallConstants::loadMySelectedTeam();
    continentParent->setActive(true);
    hub().selectedContinent = ControllerScript::myRegion;
    Log::info("{}", hub().selectedContinent);
    fillRows();
    backtoCountries();
    leaveButton->setActive(ControllerScript::isPlayingFirstTime());
    after(kOpeningHeaderDelay, setCurrentTeamIndicator);
}

void RegionTeamSelectionMenuListener::fillRows() {
    const ControllerScript::Names& teams = ControllerScript::teamsOf(hub().selectedContinent);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Row& row = regions[i];
        row.button->setActive(i < teams.size());
        // A region may have fewer teams than there are rows; the spare rows are hidden and
        // teams[i] is not read for them.
        if (i >= teams.size()) continue;
        row.flag->sprite = hub().myflag(teams[i]);
        row.name->text = teams[i];
        row.chosenMark->setActive(teams[i] == hub().mySelectedTeam);
    }
}

void RegionTeamSelectionMenuListener::SelectContinent(const Node& tab) {
    countryPanel->setActive(false);
    teamPanel->setActive(true);
    // Must be set before fillRows(), which would otherwise show the previous region's teams.
    hub().selectedContinent = tab.name;
    countryList->setActive(true);
    fillRows();
    Log::info("continent: {}", tab.name);
}

void RegionTeamSelectionMenuListener::SelectCountry(const Node& button) {
    hub().selectedCountry = parseInt(button.name).value_or(1);
    // Button "3" selects index 2 of the table. A name that is no number counts as 1, the first
    // team.
    chooseOwnTeam(ControllerScript::getTeamNameInt(hub().selectedCountry - 1));
    fillRows();
    after(kChoiceHeaderDelay, setCurrentTeamIndicator);
    after(kLeavingDelay, &RegionTeamSelectionMenuListener::backButtonClicked);
}

void RegionTeamSelectionMenuListener::backtoCountries() {
    countryPanel->setActive(true);
    teamPanel->setActive(false);
}

void RegionTeamSelectionMenuListener::backButtonClicked() {
    // Each tap on a team queues a delayed call, so one can arrive when the screen is already
    // going.
    if (node().isBeingDestroyed()) return;
    // A false isPlayingFirstTime() marks the new player, who goes on to build a team.
    const bool isNewPlayer = !ControllerScript::isPlayingFirstTime();
    if (isNewPlayer) ControllerScript::playedFirstTime();
    handOver(*this, isNewPlayer ? screens::kBuildTeam : hub().Menu_Main);
}

void RegionTeamSelectionMenuListener::setCurrentTeamIndicator() {
    BasketBallConstants::loadMySelectedTeam();
    if (auto* header = findWithTag<HeaderBarListener>(HeaderBarListener::kTag)) header->Starter();
}

} // namespace drovana
