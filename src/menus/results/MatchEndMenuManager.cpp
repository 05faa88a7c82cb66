#include "menus/results/MatchEndMenuManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "modes/GameModeManager.h"
#include "modes/story/StoryModeConstants.h"
#include "platform/Log.h"

namespace drovana {
namespace {

using GameMode = GameModeManager::GameMode;

constexpr std::array<std::string_view, 5> kTour{"America", "Africa", "Oceania", "Asia", "Europe"};

void unlockCountry(std::string_view continent, int index) {
    BasketBallConstants::unlockItem(std::string(continent) + "_" + toText(index));
}

// The hub counts the country just beaten from 1, which makes its number the index of the next one.
void advanceWorldTour() {
    const DataHandler& hub = *DataHandler::instance;
    const auto* continent = std::find(kTour.begin(), kTour.end(), hub.selectedContinent);
    if (continent == kTour.end() ||
        hub.selectedCountry != std::ssize(ControllerScript::teamsOf(*continent))) {
        unlockCountry(hub.selectedContinent, hub.selectedCountry);
        Log::info("country:{}", hub.selectedCountry);
    } else if (const auto* next = continent + 1; next != kTour.end()) {
        BasketBallConstants::unlockItem(*next);
        unlockCountry(*next, 0);
    } else {
        Log::info("gameFinished...");
    }
}

const char* nameOf(GameMode mode) {
    return mode == GameMode::WORLDMAP ? "WORLDMAP" : mode == GameMode::STORY ? "STORY" : "QUICK_MATCH";
}

} // namespace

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
