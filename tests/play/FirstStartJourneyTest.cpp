/*
 * Follows a new player from the first start through team choice, training and the first quick
 * match into the arena. Both tests then restart the game to see what was kept: the team, the kit,
 * the ball and the fact that the tutorial pages were seen. The steps depend on their order, since
 * the first start leads to the team selection and a later one does not.
 */
#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/TeamManagementScript.h"
#include "menus/ScreenNames.h"
#include "modes/GameModeManager.h"
#include "support/FrontEndTest.h"

namespace drovana {
namespace {

using FirstStartJourney = FrontEndTest;

TEST_F(FirstStartJourney, ANewPlayerChoosesATeamTrainsShopsAndReachesTheArena) {
    ASSERT_TRUE(startGame());
    ASSERT_TRUE(reaches("Menu_RegionTeamSelection"));
    // There is no way back, because without a team there is no main menu to return to.
    EXPECT_FALSE(driver.findButton("backButtonClicked"));
    ASSERT_TRUE(chooseFirstTeam("Europe", 10));
    EXPECT_TRUE(shows("Spain"));

    ASSERT_TRUE(playTutorial());
    EXPECT_TRUE(shows("Go To Settings"));
    ASSERT_TRUE(pressInTurn({"OpenQuickGame", "RightArrowClick", "startMatchButtonClicked"}));
    ASSERT_TRUE(pressInTurn({"0", "0", "next", "next", "0", "0", "next"}));
    ASSERT_TRUE(reachesScene(scenes::kArena));

    // Used only up to the restart; after it the checks ask for the instance again.
    const DataHandler& hub = *DataHandler::instance;
    EXPECT_EQ(hub.playerKit->texture, hub.kits[0]);
    EXPECT_EQ(hub.BallMaterial->texture, hub.ballTextures[0]);
    EXPECT_NE(ControllerScript::team2Name, "");
    EXPECT_GE(TeamManagementScript::NUMBER_OF_ROUNDS, 2);

    driver.restart();
    ASSERT_TRUE(reachMainMenu());
    EXPECT_TRUE(shows("Spain"));
    EXPECT_EQ(BasketBallConstants::getCoins(), 0);
    EXPECT_EQ(DataHandler::instance->currentPlayerKit, 0);
    EXPECT_EQ(BasketBallConstants::getCurrentItem(BasketBallConstants::ball), 0);
    EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 2);
}

TEST_F(FirstStartJourney, TheTutorialPagesComeBeforeTheFirstTrainingOnly) {
    ASSERT_TRUE(startGame());
    ASSERT_TRUE(chooseFirstTeam());
    ASSERT_TRUE(press("beginButtonClicked"));
    for (const char* page : {"Move", "Pass", "Shoot", "Dunk", "Defend"}) {
        ASSERT_TRUE(shows(page));
        ASSERT_TRUE(press("nextButtonClicked"));
    }
    ASSERT_TRUE(reachesScene(scenes::kArena));
    EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::TRAINING);

    // The restart comes while the first training has barely begun. Training is still on offer
    // afterwards, but having seen the pages is enough to go straight to the arena.
    driver.restart();
    ASSERT_TRUE(startGame());
    ASSERT_TRUE(press("beginButtonClicked"));
    EXPECT_FALSE(driver.isOpen(screens::kTutorialPages));
    EXPECT_TRUE(reachesScene(scenes::kArena));
}

} // namespace
} // namespace drovana
