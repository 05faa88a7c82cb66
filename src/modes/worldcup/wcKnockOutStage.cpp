/*
 * Builds the bracket of the last eight from rows kept in the hub, shows it, and starts the
 * player's next match. On opening it finds the group qualifiers, draws the rounds that
 * hub().wcknockoutMatch has reached and saves them, then shows each round against the one after
 * it, which tells who was beaten. The button uses the same count to pick the round whose first two
 * places are to meet.
 */
#include "modes/worldcup/wcKnockOutStage.h"

#include <algorithm>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "modes/GameModeManager.h"
#include "modes/worldcup/wcGroupStage.h"
#include "platform/Log.h"

namespace drovana {

using namespace worldcup;
using Groups = wcGroupStage;

namespace {

// Fills a round only while it has no rows, so opening the bracket again keeps the earlier draw.
void drawOnce(std::vector<tournamentTeam>& round, const std::vector<std::string>& names) {
    if (!round.empty()) return;
    for (int slot = 0; slot < std::ssize(names); ++slot) round.emplace_back(names[slot], 0, slot);
}

} // namespace

void wcKnockOutStage::onCreate() {
    load();
    if (!areGroupsOver()) return backBtn();

    // Comes before the draws, which read the names it sets.
    Groups::findQualifiers();
    super8Selection();
    if (hub().wcknockoutMatch >= 1) super4Selection();
    if (hub().wcknockoutMatch >= 2) finalContender();
    save();

    // Empty until the cup is finished, which leaves the finalists without beaten marks and the
    // Winner place unfilled.
    std::vector<tournamentTeam> champion;
    if (isFinished()) {
        champion.emplace_back(ControllerScript::winningTeam, 0, 0);
        nextBtn->destroy();
    }
    showRound(qualifiers, hub().wcKOTeams, hub().wcSFTeams);
    showRound(semiFinalist, hub().wcSFTeams, hub().wcFinalTeams);
    showRound(Finalist, hub().wcFinalTeams, champion);
    showRound({&Winner, 1}, champion, {});
}

void wcKnockOutStage::super8Selection() {
    // Read in pairs, the order gives the matches: a1 and b1, c1 and d1, a2 and b2, c2 and d2.
    std::vector names{Groups::a1, Groups::b1, Groups::c1, Groups::d1,
                      Groups::a2, Groups::b2, Groups::c2, Groups::d2};
    // As a runner-up the player trades places with a1, because nextButtonClicked looks for the
    // player in place 0. The first pair is then a2 and b1, the third a1 and b2.
    if (Groups::a2 == hub().mySelectedTeam) std::swap(names[0], names[kGroupCount]);
    drawOnce(hub().wcKOTeams, names);
}

// The matches without the player always go the same way.
void wcKnockOutStage::super4Selection() {
    // c1, b2 and d2 come from the second, third and fourth pairs of super8Selection, in that
    // order, as showRound expects. b2 goes through whether a1 or a2 was its opponent.
    drawOnce(hub().wcSFTeams, {ControllerScript::winningTeam, Groups::c1, Groups::b2, Groups::d2});
    for (const tournamentTeam& team : hub().wcSFTeams) Log::info("{}", team.name);
}

void wcKnockOutStage::finalContender() {
    Log::info("D2 Team: {}", Groups::d2);
    drawOnce(hub().wcFinalTeams, {ControllerScript::winningTeam, Groups::d2});
}

void wcKnockOutStage::showRound(std::span<const Slot> slots, std::span<const tournamentTeam> teams,
                                std::span<const tournamentTeam> survivors) {
    for (std::size_t index = 0; index < std::min(slots.size(), teams.size()); ++index) {
        const Slot& slot = slots[index];
        const std::string& name = teams[index].name;
        slot.team->setActive(true);
        slot.flag->sprite = hub().myflag(name);
        slot.name->text = name;
        slot.ownMark->setActive(name == hub().mySelectedTeam);
        // Places 2n and 2n + 1 lead to place n of the next round: teams 4 and 5 are both compared
        // with survivor 2.
        slot.beatenMark->setActive(!survivors.empty() && survivors[index / 2].name != name);
    }
}

void wcKnockOutStage::nextButtonClicked() {
    GameModeManager::mode = GameModeManager::GameMode::QUARTERFINAL;
    MenuManager::state = MenuManager::MenuState::WCKNOCKOUTS;

    const std::array rounds{&hub().wcKOTeams, &hub().wcSFTeams, &hub().wcFinalTeams};
    const std::vector<tournamentTeam>& round = *rounds.at(hub().wcknockoutMatch);
    // After the first round place 0 holds ControllerScript::winningTeam, so another name there
    // means the player is out.
    if (round[0].name == hub().mySelectedTeam) {
        meet(round[1].name);
        node().root().destroy();
    } else {
        Log::info("You loosed the tournament");
        instantiate(hub().Menu_wcLossMenu);
    }
}

void wcKnockOutStage::backBtn() {
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    handOver(*this, hub().Menu_wcGroupStage);
}

} // namespace drovana
