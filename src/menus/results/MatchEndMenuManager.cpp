#include "menus/results/MatchEndMenuManager.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "modes/GameModeManager.h"
#include "modes/map/WorldTour.h"
#include "modes/story/StoryModeConstants.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

// The hub counts the country just beaten from 1, which makes its number the index of the next one. The
// player's own team is not played, so a continent that ends with it is done one country sooner.
void advanceWorldTour() {
    const DataHandler& hub = *DataHandler::instance;
    const int continent = worldtour::indexOf(hub.selectedContinent);
    const int next =
        hub.selectedCountry + (worldtour::isOwnTeam(hub.selectedContinent, hub.selectedCountry) ? 1 : 0);
    if (continent < 0 || next != std::ssize(ControllerScript::teamsOf(hub.selectedContinent))) {
        worldtour::open(hub.selectedContinent, hub.selectedCountry);
        Log::info("country:{}", hub.selectedCountry);
    } else if (continent + 1 < std::ssize(worldtour::kContinents)) {
        worldtour::open(worldtour::kContinents[continent + 1]);
    } else {
        Log::info("gameFinished...");
    }
}

const char* nameOf(GameMode mode) {
    return mode == GameMode::WORLDMAP ? "WORLDMAP" : mode == GameMode::STORY ? "STORY" : "QUICK_MATCH";
}

} // namespace

void MatchEndMenuManager::PlayButtonClicked() {
    const bool isStory = GameModeManager::mode == GameMode::STORY;
    leaveFor(isStory ? MenuManager::MenuState::STORY_MENU : MenuManager::MenuState::MAIN_MENU);
}

void MatchEndMenuManager::settle(MatchResult result) {
    const GameMode mode = GameModeManager::mode;
    Log::info("{}:****************** ControllerScript.winningTeam{}", nameOf(mode),
              ControllerScript::winningTeam);
    if (DataHandler::isSimulate) Log::info("My: {} ppt Other: {} ppt", result.own, result.opponent);

    isPlayerWonMatch = !result.isLoss();
    if (!isPlayerWonMatch) return giveReward();

    pay(DataHandler::instance->CoinsEarnQuickMatchWin);
    if (mode == GameMode::WORLDMAP) advanceWorldTour();
    if (mode == GameMode::STORY) StoryModeConstants::unlockLevel(StoryModeConstants::levelNumber);
}

} // namespace drovana
