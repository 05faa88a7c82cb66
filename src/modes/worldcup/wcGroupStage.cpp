/*
 * Shows the group tables and the player's fixtures, and leads on to the next match, the knockout
 * rounds or the loss menu. On creation it loads the saved run, or fills a new one from the
 * line-up, and ranks each group to find its top two. The notes and the next button both rely on
 * those names to tell whether the player has qualified. Leaving for the main menu keeps the run; a
 * reset discards it.
 */
#include "modes/worldcup/wcGroupStage.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "modes/Standings.h"
#include "modes/StandingsTable.h"
#include "modes/worldcup/wcTournament.h"
#include "platform/Log.h"

namespace drovana {

using namespace worldcup;
using State = MenuManager::MenuState;

namespace {

constexpr const char* kResetText = "Reset WorldCup";

// Best first.
std::vector<tournamentTeam> tableOf(int group) {
    wcTournament tournament;
    // Both bounds are inclusive: group 1 covers rows 4 to 7.
    tournament.intialized(hub().wcPlayingTeams, group * kGroupSize, (group + 1) * kGroupSize - 1);
    return standings::ranked(tournament.wcTeams);
}

// Looks only at the first group, where the player's team sits. The names must already have been
// filled by findQualifiers.
bool hasQualified() {
    return hub().mySelectedTeam == wcGroupStage::a1 || hub().mySelectedTeam == wcGroupStage::a2;
}

} // namespace

void wcGroupStage::findQualifiers() {
    const std::array winners{&a1, &b1, &c1, &d1};
    const std::array runnersUp{&a2, &b2, &c2, &d2};
    for (int group = 0; group < kGroupCount; ++group) {
        const std::vector<tournamentTeam> table = tableOf(group);
        *winners[group] = table[0].name;
        *runnersUp[group] = table[1].name;
    }
}

// Each step feeds the next: the line-up needs the selected team, a new run needs the line-up, and
// the qualifiers need the rows. The fixtures come after the qualifiers because their notes ask
// hasQualified.
void wcGroupStage::onCreate() {
    resetCounter->text = kResetText;
    BasketBallConstants::loadMySelectedTeam();
    ControllerScript::team1Name = hub().mySelectedTeam;
    teamLineUp();
    loadtournamentTeams();
    findQualifiers();
    showGroup(0);
    showFixtures();
    hub().wcPlayingTeams[hub().wcMatchNumber].playing = true;

    // Brings the end screen back when the final was played but its prize is not yet marked as
    // paid.
    if (isFinished() && !isPrizePaid()) openEndScreen();
}

// The clubs fill the slots by position. The last of them has none, and steps in for the player's own.
void wcGroupStage::teamLineUp() {
    std::vector<std::string> clubs = ControllerScript::getArrayOfTeams();
    clubs.insert(clubs.end(), ControllerScript::League2Teams.begin(), ControllerScript::League2Teams.end());

    wcTeamArray = {hub().mySelectedTeam};
    // Slot 0 is the player's, so the first club in the list is not used. If the player's own club
    // is at 5, slot 5 gets the last club instead, and the player's name does not appear twice.
    for (int slot = 1; slot < BasketBallConstants::kWorldCupRows; ++slot) {
        const bool isOwnClub = clubs[slot] == hub().mySelectedTeam;
        if (isOwnClub) Log::info("matched: {}", clubs[slot]);
        wcTeamArray.push_back(isOwnClub ? clubs.back() : clubs[slot]);
    }
}

void wcGroupStage::loadtournamentTeams() {
    load();
    matchTitleLabel->text = "Match # " + toText(hub().wcMatchNumber);
    // No rows after loading means that a new run begins.
    if (hub().wcPlayingTeams.empty()) tournamentRandomTeamSelection();
}

// Nothing is shuffled: the rows follow the line-up, so its order alone decides the groups.
void wcGroupStage::tournamentRandomTeamSelection() {
    for (int slot = 0; slot < std::ssize(wcTeamArray); ++slot)
        hub().wcPlayingTeams.emplace_back(wcTeamArray[slot], 0, slot);
}

void wcGroupStage::showGroup(int index) {
    const std::array tables{gA, gB, gC, gD};
    for (int other = 0; other < kGroupCount; ++other) {
        tables[other]->node().setActive(other == index);
        tabMarks[other]->setActive(other == index);
    }
    tables[index]->show(tableOf(index));
    group->text = std::string("Group ") + static_cast<char>('A' + index);
}

void wcGroupStage::showFixtures() {
    for (int match = 0; match < std::ssize(fixtures); ++match) {
        // Fixture 0 is against row 1, as row 0 is the player's. With one match played, fixture 0
        // is marked as played and fixture 1 as next.
        const std::string& rival = hub().wcPlayingTeams[match + 1].name;
        fixtures[match].flag->sprite = hub().myflag(rival);
        fixtures[match].name->text = rival;
        fixtures[match].playedMark->setActive(match < hub().wcMatchNumber);
        fixtures[match].nextMark->setActive(match == hub().wcMatchNumber);
    }
    playingNote->setActive(!areGroupsOver());
    qualifiedNote->setActive(areGroupsOver() && hasQualified());
    eliminatedNote->setActive(areGroupsOver() && !hasQualified());
}

// The run is saved whichever way it leads. While group matches remain, this screen closes itself,
// because meet only opens the versus screen.
void wcGroupStage::nextButtonClicked() {
    save();
    if (!areGroupsOver()) {
        MenuManager::state = State::VERSUS_MENU;
        meet(groupRival().name);
        node().root().destroy();
    } else if (hasQualified()) {
        handOver(*this, hub().Menu_wcKnockOuts);
    } else {
        instantiate(hub().Menu_wcLossMenu);
    }
}

void wcGroupStage::backButtonClicked() {
    // Once the final is over, going back offers a reset; before that it simply returns to the main
    // menu.
    if (isFinished()) {
        return AlertDialogManager::ask("reset the tournament? all changes will be lost.", *this,
                                       &wcGroupStage::resetWorldCupAllSettings);
    }
    MenuManager::state = State::SELECTION_MENU;
    handOver(*this, hub().Menu_Main);
}

void wcGroupStage::resetWorldCup() {
    // The first tap only changes the label, and the second resets. The count lasts as long as the
    // screen.
    if (++resetCount == 1) {
        resetCounter->text = "Tap Again";
    } else {
        leaveAndReset();
    }
}

void wcGroupStage::resetWorldCupAllSettings() {
    MenuManager::state = State::SELECTION_MENU;
    leaveAndReset();
    // Ends the subscription, so a later confirmation in the shared dialog does not reset the cup
    // again.
    AlertDialogManager::AlertDialogConfirmButtonClicked.unsubscribe(*this);
}

void wcGroupStage::leaveAndReset() {
    handOver(*this, hub().Menu_Main);
    BasketBallConstants::wcQuitAndResetStaticVariables();
}

} // namespace drovana
