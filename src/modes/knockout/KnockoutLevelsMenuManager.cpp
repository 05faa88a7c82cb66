/*
 * Shows the rounds of the drawn knockout and leads to the stadium choice for the next one. On
 * start it continues the stored run or draws a new one, then uncovers the flags up to the current
 * round. The round number is an index from 0 into both the drawn teams and the flags.
 */
#include "modes/knockout/KnockoutLevelsMenuManager.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "modes/GameModeManager.h"
#include "platform/Log.h"

namespace drovana {
namespace {

// Every win on the ladder raises the round too, so a stored one may lie beyond the final.
void loadOrDrawOpponents() {
    BasketBallConstants::LoadKnockoutStaticVariablesValue();
    // With three teams drawn, rounds 0 to 2 continue the run and 3 starts a new one. An empty list
    // also leads to a draw.
    if (hub().knockoutMatchNumber < std::ssize(hub().knockoutPlayingTeams)) return;

    Log::info("First match of the knockout: drawing its teams");
    // The draw only tops up the list, so the reset has to come before it.
    BasketBallConstants::KnockoutQuitAndResetStaticVariables();
    hub().knockoutMatchNumber = 0;
    GameModeManager::KnockoutRandomTeamSelection();
}

} // namespace

void KnockoutLevelsMenuManager::onStart() {
    loadOrDrawOpponents();
    const int reached = hub().knockoutMatchNumber;
    matchTitleLabel->text = GameModeManager::KnockoutMatchTitle(reached);
    scaleFrom(matchTitleLabel->node(), {2, 2, 1}, {.duration = 0.7F, .ease = Ease::OutBounce});

    for (int round = 0; round < hub().knockoutTotalMatches; ++round) {
        arrayOfFlags[round]->sprite = hub().myflag(hub().knockoutPlayingTeams[round]);
        if (round <= reached) arrayOfFlags[round]->node().child(0).destroy();
    }
    // The round was checked against the drawn teams above, so this index holds as long as each of
    // them has a flag.
    arrowPointingCurrentMatch->setParent(&arrayOfFlags[reached]->node());
    MenuManager::setVisibleAnimated(*menuItemsWidget);
}

void KnockoutLevelsMenuManager::nextButtonClicked() {
    ControllerScript::team2Name = hub().knockoutPlayingTeams.at(hub().knockoutMatchNumber);
    MenuManager::state = MenuManager::MenuState::STADIUM_SELECTION_MENU;
    handOver(*this, screens::kStadiumSelect);
}

void KnockoutLevelsMenuManager::backButtonClicked() {
    MenuManager::state = MenuManager::MenuState::SELECTION_MENU;
    handOver(*this, hub().Menu_ModeSelection);
}

} // namespace drovana
