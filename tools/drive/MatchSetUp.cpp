#include "drive/MatchSetUp.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/TeamManagementScript.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"

namespace drovana {

InGameState& enterMatch(Driver& driver, const MatchSetUp& setUp) {
    driver.passStartUp();
    // TODO(wire): take these from the versus screen's table
    TeamManagementScript::ENEMY_DEFENCE_VALUE = 5;
    TeamManagementScript::ENEMY_ACCURACY_VALUE = 4 + setUp.level / 2.5F;
    TeamManagementScript::ENEMY_QUICKNESS_VALUE = 5 + setUp.level / 7.F;
    TeamManagementScript::MAP_DUNKS = 4;
    TeamManagementScript::NUMBER_OF_ROUNDS = setUp.level < 3 ? 2 : 4;
    TeamManagementScript::getMyTeamQuickness();

    DataHandler& hub = *DataHandler::instance;
    BasketBallConstants::loadMySelectedTeam();
    ControllerScript::team2Name = "Spain";
    GameModeManager::mode = setUp.mode;
    hub.mode = setUp.playsEntrance ? DataHandler::Mode::QUICK : DataHandler::Mode::TRAINING;

    driver.enterScene(scenes::kArena);
    return *findComponent<InGameState>();
}

} // namespace drovana
