/*
 * Makes the choices that the menus would make, then enters the arena and returns its match.
 */
#include "drive/MatchSetUp.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "menus/home/VersusMenuListener.h"

namespace drovana {

InGameState& enterMatch(Driver& driver, const MatchSetUp& setUp) {
    driver.open("Menu_Versus");
    // The listener is looked up after its screen has been opened, and must exist by then.
    findComponent<VersusMenuListener>()->setupOpponentTeams(setUp.level);

    DataHandler& hub = *DataHandler::instance;
    BasketBallConstants::loadMySelectedTeam();
    ControllerScript::team2Name = "Spain";
    GameModeManager::mode = setUp.mode;
    // Leaving out the entrance means training mode here, whatever the game mode.
    hub.mode = setUp.playsEntrance ? DataHandler::Mode::QUICK : DataHandler::Mode::TRAINING;

    driver.enterScene(scenes::kArena);
    return *findComponent<InGameState>();
}

} // namespace drovana
