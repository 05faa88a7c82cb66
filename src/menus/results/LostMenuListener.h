/*
 * Leaves a lost league by setting the menu state, resetting the tournament and loading the menu
 * scene, which comes last so that both are ready.
 */
#pragma once

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "menus/MenuManager.h"

namespace drovana {

// Gives up a lost club league.
class LostMenuListener final : public Component {
public:
    static void QuitTournament() {
        MenuManager::state = MenuManager::MenuState::MAIN_MENU;
        BasketBallConstants::tournamentQuitAndResetStaticVariables();
        ControllerScript::LoadMenuScene();
    }
};

} // namespace drovana
