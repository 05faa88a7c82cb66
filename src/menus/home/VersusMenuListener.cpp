/*
 * Prepares the screen before a match: the own team's gauges, an opponent fitting the game mode,
 * the kits and the match length. The mode yields a level, the level picks a row of kStrengths, and
 * that row is written to the shared TeamManagementScript values, from which the opponent's gauges
 * are then drawn. Only a quick match draws a random opponent on opening; in other modes the screen
 * shows the team2Name it finds. The arrow buttons for the opponent repeat the draw with a level of
 * their own.
 */
#include "menus/home/VersusMenuListener.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "menus/team/Regions.h"
#include "modes/GameModeManager.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;
using GuideStep = TutorGuideMenuManager::TutorGuideState;

// One row of opponent settings, copied as a whole so that no value of an earlier level remains.
struct Strength {
    float defence; // the lower, the sooner the opponent steals
    float accuracy;
    float quickness;
    float players;
    int ownDunks;
    float rounds;
};

// By level.
constexpr std::array<Strength, 14> kStrengths{{
    {2, 4, 7, 2, 4, 2},
    {2, 4, 5, 2, 4, 2},
    {2, 4, 6, 2, 4, 2},
    {6, 3.5F, 5, 2, 4, 4},
    {5, 3, 5, 2, 2, 4},
    {5, 4, 5, 4, 1, 2},
    {5, 5, 5.2F, 1, 2, 4},
    {5, 7, 5.4F, 1, 5, 4},
    {4, 8, 5.7F, 1, 5, 4},
    {4, 7, 6, 1, 5, 4},
    {3, 8, 6.2F, 1, 5, 4},
    {3, 9, 6.5F, 1, 6, 4},
    {2, 9, 6.7F, 1, 6, 4},
    {2, 9, 7, 1, 6, 4},
}};

constexpr int kShortestMatch = 1;
constexpr int kLongestMatch = 5;
constexpr float kPercentPerPoint = 10;
// Brings the highest quickness in the table, 7, to 89.95 percent. The own team's quickness uses 10
// percent a point instead, so the two gauges have different scales.
constexpr float kPercentPerOpponentQuickness = 12.85F;

// Gives the screen that the back button returns to. A mode without a case here, such as a quick
// match, goes back to the main menu.
TemplateName screenOfMode() {
    switch (GameModeManager::mode) {
        case GameMode::KNOCKOUT: return hub().Menu_SuddenDeathTournament;
        case GameMode::TOURNAMENT: return hub().Menu_TornamentLevel;
        case GameMode::STORY: return hub().Menu_SubStory;
        case GameMode::WORLDCUP: return hub().Menu_wcGroupStage;
        case GameMode::QUARTERFINAL: return hub().Menu_wcKnockOuts;
        case GameMode::WORLDMAP: return screens::kWorldMap;
        default: return hub().Menu_Main;
    }
}

} // namespace

// Takes a percentage from 0 to 100, while the slider works from 0 to 1: 75 sets it to 0.75.
void VersusMenuListener::Gauge::show(float percent) const {
    slider->setValue(percent / 100);
    label->text = toText(percent, 0) + "%";
}

// The opponent is set up before its name and flag are drawn, because a quick match picks the team
// in that step. The difficulty goes back to EASY each time the screen opens.
void VersusMenuListener::onCreate() {
    ControllerScript::difficultyState = ControllerScript::DifficultyState::EASY;
    showOwnStrength();
    setUpOpponentOfMode();
    team1Name->text = hub().mySelectedTeam;
    team1Flag->sprite = hub().myflag(hub().mySelectedTeam);
    showOpponent();
    opponentButtons->setActive(GameModeManager::mode == GameMode::QUICK_MATCH);
    time->text = toText(ControllerScript::getGamePlayTimeFactor());
    drawKits();
    if (TutorGuideMenuManager::isAt(GuideStep::QUICK_MATCH))
        TutorGuideMenuManager::moveTo(GuideStep::EDIT_PLAYER);
}

void VersusMenuListener::showOwnStrength() {
    const auto won = static_cast<float>(ControllerScript::totalNumberOfMatchesWon());
    const auto played = static_cast<float>(ControllerScript::totalNumberOfMatchesPlayed());
    // Before the first match there is nothing to divide by, so the gauge shows 0. With 3 wins in 4
    // matches it shows 75.
    playerWinRatio.show(played == 0 ? 0 : won / played * 100);
    BasketBallConstants::getPerformance();
    // Accuracy is already a percentage, whereas quickness comes in points and has to be scaled.
    playerAccuracy.show(TeamManagementScript::getMyTeamAccuracy());
    playerQuickness.show(TeamManagementScript::getMyTeamQuickness() * kPercentPerPoint);
}

// Turns the progress in each competition into a row number. The absolute value keeps it from going
// negative: league match 3 gives 5, and match 10 gives 2. For a quick match setTeam() must come
// first, since it sets maxRange to the number of teams in the drawn region.
void VersusMenuListener::setUpOpponentOfMode() {
    switch (GameModeManager::mode) {
        case GameMode::QUICK_MATCH: setTeam(); return setupOpponentTeams(maxRange);
        case GameMode::KNOCKOUT: return setupOpponentTeams(std::abs(10 - hub().suddenDeathMatchNumber));
        case GameMode::WORLDCUP:
        case GameMode::QUARTERFINAL:
            return setupOpponentTeams(std::abs(6 - (hub().wcMatchNumber + hub().wcknockoutMatch)));
        case GameMode::WORLDMAP: return setupOpponentTeams(hub().selectedCountry);
        case GameMode::TOURNAMENT: return setupOpponentTeams(std::abs(8 - hub().tournamentMatchNumber));
        case GameMode::STORY: return setupOpponentTeams(std::abs(4 - StoryModeConstants::levelNumber));
        default: return;
    }
}

// Draws a region and then a team from it, again and again until the team is not the player's own.
// Both draws pass a size as the upper bound, so they rely on that bound being excluded. The loop
// can end only if the region has a team other than the player's.
void VersusMenuListener::setTeam() {
    hub().selectedContinent = kRegionKeys[Random::integer(0, kRegionKeys.size())];
    maxRange = static_cast<int>(ControllerScript::teamsOf(hub().selectedContinent).size());
    do {
        ControllerScript::team2 = Random::integer(0, maxRange);
        ControllerScript::team2Name = ControllerScript::getTeamNameInt(ControllerScript::team2);
    } while (ControllerScript::team2Name == hub().mySelectedTeam);
    showOpponent();
}

void VersusMenuListener::showOpponent() {
    team2Name->text = ControllerScript::team2Name;
    team2Flag->sprite = hub().myflag(ControllerScript::team2Name);
}

void VersusMenuListener::setupOpponentTeams(int OpponentTeamNumber) {
    // A level outside 0 to 13 has no row, so the strengths stay as they were, and the gauges are
    // still redrawn from them.
    if (OpponentTeamNumber >= 0 && OpponentTeamNumber < std::ssize(kStrengths)) {
        const Strength& strength = kStrengths[OpponentTeamNumber];
        TeamManagementScript::ENEMY_DEFENCE_VALUE = strength.defence;
        TeamManagementScript::ENEMY_ACCURACY_VALUE = strength.accuracy;
        TeamManagementScript::ENEMY_QUICKNESS_VALUE = strength.quickness;
        TeamManagementScript::NUMBER_OF_PLAYERS = strength.players;
        TeamManagementScript::MAP_DUNKS = strength.ownDunks;
        TeamManagementScript::NUMBER_OF_ROUNDS = strength.rounds;
    }
    setTeamValues();
}

void VersusMenuListener::setTeamValues() {
    // A low defence value makes the stronger opponent, so the gauge is turned round: 2 shows 80
    // percent and 6 shows 40.
    opponentDefense.show(100 - kPercentPerPoint * TeamManagementScript::ENEMY_DEFENCE_VALUE);
    opponentAccuracy.show(kPercentPerPoint * TeamManagementScript::ENEMY_ACCURACY_VALUE);
    opponentQuickness.show(kPercentPerOpponentQuickness * TeamManagementScript::ENEMY_QUICKNESS_VALUE);
}

void VersusMenuListener::drawKits() {
    // Must run before currentEenemyKit is read below.
    hub().drawEnemyKit();
    mykit->sprite = hub().kitsAvtars[BasketBallConstants::getCurrentItem(BasketBallConstants::kits)];
    enemykit->sprite = hub().kitsAvtars[hub().currentEenemyKit];
}

void VersusMenuListener::startMatchButtonClicked() {
    handOver(*this, hub().Menu_KitSelection);
}

void VersusMenuListener::backButtonClicked() {
    handOver(*this, screenOfMode());
}

void VersusMenuListener::TeamUpgradeButton() {
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    hub().managerAdvice = "Make a line-up of best five by substituting fresh players";
    handOver(*this, hub().Menu_PlayerLineUp);
}

void VersusMenuListener::OpenTeamUpgrades() {
    handOver(*this, screens::kTeamUpgrades);
}

void VersusMenuListener::LeftArrowClick() {
    changeMatchLength(-1);
}

void VersusMenuListener::RightArrowClick() {
    changeMatchLength(1);
}

// Keeps the factor between 1 and 5, so an arrow pressed at either end leaves it where it is.
void VersusMenuListener::changeMatchLength(int step) {
    const int factor =
        std::clamp(ControllerScript::getGamePlayTimeFactor() + step, kShortestMatch, kLongestMatch);
    ControllerScript::setGamePlayTimeFactor(factor);
    time->text = toText(factor);
}

void VersusMenuListener::buttonUpClicked() {
    // Steps down and wraps from 1 to the highest level. The level sets only the strength; the team
    // is drawn at random on each press, whatever the level.
    TeamNum = TeamNum <= 1 ? kHighestButtonLevel : TeamNum - 1;
    setTeam();
    setupOpponentTeams(TeamNum);
}

void VersusMenuListener::buttonDownClicked() {
    // Wraps the other way, from the highest level to 1, so the buttons never choose row 0.
    TeamNum = TeamNum < kHighestButtonLevel ? TeamNum + 1 : 1;
    setTeam();
    setupOpponentTeams(TeamNum);
}

// The choice lasts until another button changes it or the versus screen opens again.
void VersusMenuListener::easyButtonClicked() {
    ControllerScript::difficultyState = ControllerScript::DifficultyState::EASY;
}

void VersusMenuListener::mormalButtonClicked() {
    ControllerScript::difficultyState = ControllerScript::DifficultyState::NORMAL;
}

void VersusMenuListener::hardButtonClicked() {
    ControllerScript::difficultyState = ControllerScript::DifficultyState::HARD;
}

} // namespace drovana
