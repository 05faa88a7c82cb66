/*
 * Fills the catalog with the templates of the game by passing it to one function for each group of
 * screens or objects. The groups write into the same catalog, and nothing is returned. A new group
 * has to be called from here, as this is the one place where they are gathered.
 */
#include "content/Templates.h"

#include "content/arena/Effects.h"
#include "content/cutscenes/CutScenes.h"
#include "content/people/AnimationPanel.h"
#include "content/screens/competitions/CompetitionScreens.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/map/MapScreens.h"
#include "content/screens/match/MatchMenus.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/results/ResultScreens.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/shooting/ShootingScreens.h"
#include "content/screens/squad/SquadScreens.h"
#include "content/screens/training/ChallengeScreens.h"
#include "content/screens/worldcup/WorldCupScreens.h"
#include "content/training/Challenges.h"

namespace drovana {

// makeCatalog() in Game.cpp calls this after it has added the scenes, and then gives the catalog
// to the engine's constructor. The templates are therefore in place before the engine starts and
// the first scene is loaded.
void addTemplates(Catalog& catalog) {
    // Effects and cut-scenes
    addEffectTemplates(catalog);
    addCutSceneTemplates(catalog);
    addAnimationPanel(catalog);

    // Dialogs
    addDialogs(catalog);

    // Front end
    addMenuScreens(catalog);

    // In and after a match
    addMatchMenus(catalog);
    addLineUpScreen(catalog);
    addTeamUpgradeScreen(catalog);
    addResultScreens(catalog);
    addPlainResultScreens(catalog);

    // Competitions
    addKnockoutScreens(catalog);
    addLeagueScreens(catalog);
    addStoryScreens(catalog);
    addWorldCupScreens(catalog);
    addMapScreens(catalog);

    // Training and shooting
    addChallengeAreas(catalog);
    addChallengeList(catalog);
    addShootingEndScreen(catalog);

    // Ads and services
    addStartUpScreens(catalog);
    addRatingDialogs(catalog);
    addOfferPopUp(catalog);
    addHouseAds(catalog);
    addAdDialogs(catalog);
    addAdsSettings(catalog);
}

} // namespace drovana
