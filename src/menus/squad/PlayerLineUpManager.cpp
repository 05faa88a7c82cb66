/*
 * Loads the stored squad, fills it up to ten, shows it and derives the team's performance from the
 * starters. OnGameRefresh is the centre: it reloads the hub's teamPlayerList and copies it to
 * listPlayers, from which the cards and the other panels are drawn. Changes therefore go to
 * teamPlayerList, are saved, and appear only after another refresh. SubstitutePlayersList has to
 * refresh after this class, because it reads listPlayers.
 */
#include "menus/squad/PlayerLineUpManager.h"

#include <algorithm>
#include <cmath>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/PlayerListStorage.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "match/InGameState.h"
#include "match/Tags.h"
#include "menus/results/MatchEndScreen.h"
#include "menus/squad/PlayerCard.h"
#include "menus/squad/Squad.h"
#include "menus/squad/SubstitutePlayersList.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr float kFitAverage = 50;
constexpr int kMostMarkers = 3;
constexpr float kTiredLoss = 5;
// Only skills of 40 or more drop: 42 falls to 37 and then stays, so tiring itself takes no skill
// below 35.
constexpr float kLowestSkillThatTires = 40;

struct SkillRange {
    int lowest;
    int highest;
};

// In the order of squad::kSkills.
constexpr std::array<SkillRange, 4> kNewStarter{{{30, 49}, {40, 59}, {40, 59}, {40, 59}}};
// Even the lowest rolls average 53.75, above kFitAverage, so a new substitute starts fit. A new
// starter's lowest rolls average 37.5, so he may not.
constexpr std::array<SkillRange, 4> kNewSubstitute{{{50, 59}, {50, 59}, {60, 69}, {55, 69}}};

// He takes the first name that is free, and the shirt that goes with it.
TeamManagement nextSigning(const std::vector<TeamManagement>& signedUp) {
    const auto& names = ControllerScript::getArrayOfPlayers;
    const auto name = std::ranges::find_if(names, [&](const std::string& candidate) {
        return std::ranges::count(signedUp, candidate, &TeamManagement::PlayerName) == 0;
    });

    TeamManagement player;
    player.PlayerName = *name;
    // The two lists run in parallel, so the name's position also finds the shirt. A free name must
    // remain whenever a player is signed.
    player.ShirtNumber = ControllerScript::getNumberOfPlayers[name - names.begin()];
    // The size of signedUp is the slot he will fill: with 4 players he becomes the last starter,
    // with 5 the first substitute.
    const auto& ranges = signedUp.size() < squad::kStarters ? kNewStarter : kNewSubstitute;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        player.*squad::kSkills[i] =
            static_cast<float>(Random::integer(ranges[i].lowest, ranges[i].highest + 1));
    }
    return player;
}

} // namespace

void PlayerLineUpManager::onCreate() {
    if (auto* match = findWithTag<InGameState>(tags::kMainCamera))
        match->state = InGameState::GameState::GAMEOVER;
    OnGameRefresh();
    managerAdvice->text = DataHandler::instance->managerAdvice;
    teams = findWithTag("Teams");
    if (teams) teams->setActive(false);
}

void PlayerLineUpManager::loadPlayerList() {
    PlayerListStorage::plistLoad();
    auto& stored = DataHandler::instance->teamPlayerList;
    // A damaged file may hold any number, or none, as a skill.
    for (TeamManagement& player : stored) {
        for (const auto skill : squad::kSkills) {
            float& value = player.*skill;
            // Finiteness is tested first, because clamp would let a NaN through.
            value = std::isfinite(value) ? std::clamp(value, 0.0F, squad::kFullSkill) : 0;
        }
    }
    while (stored.size() < squad::kSize) stored.push_back(nextSigning(stored));
}

void PlayerLineUpManager::OnGameRefresh() {
    const Preferences::Transaction transaction;
    DataHandler& hub = *DataHandler::instance;
    loadPlayerList();
    // loadPlayerList has brought the list to at least ten, so this range exists. Entries past the
    // tenth are not shown.
    listPlayers.assign(hub.teamPlayerList.begin(), hub.teamPlayerList.begin() + squad::kSize);
    BasketBallConstants::loadMySelectedTeam();
    showPlayers();
    storePerformance();
    PlayerListStorage::plistSave(hub.teamPlayerList);
    hub.unlockPlayers();
    // The flag is cleared before the downgrade, whose routine calls OnGameRefresh again. Left set,
    // it would tire the team once more on that refresh.
    if (std::exchange(ControllerScript::isTeamTired, false)) DowngradeTiredPack();
}

void PlayerLineUpManager::showPlayers() {
    int unfit = 0;
    for (int slot = 0; slot < squad::kSize; ++slot) {
        PlayerCard& card = *players[slot];
        const bool isFit = squad::averageSkill(listPlayers[slot]) >= kFitAverage;
        if (!isFit) ++unfit;
        card.show(listPlayers[slot]);
        card.fitness->sprite = isFit ? yes : no;
        // Slots are visited in order, so with unfit players in slots 1, 4, 6 and 8 the first three
        // get a marker.
        card.substitutionMarker->setActive(!isFit && unfit <= kMostMarkers);
    }
}

void PlayerLineUpManager::storePerformance() const {
    float sum = 0;
    for (int slot = 0; slot < squad::kStarters; ++slot) sum += squad::averageSkill(listPlayers[slot]);
    // Starters averaging 50, 55, 60, 65 and 70 sum to 300, which gives a mean of 60 and a
    // performance of 0.6.
    DataHandler::instance->PLAYER_PERFORMANCE_VALUE =
        std::clamp(sum / squad::kStarters / squad::kFullSkill, 0.0F, 1.0F);
    BasketBallConstants::setPerformance();
}

void PlayerLineUpManager::DowngradeTiredPack() {
    auto& stored = DataHandler::instance->teamPlayerList;
    for (int slot = 0; slot < squad::kStarters; ++slot) {
        for (const auto skill : squad::kSkills) {
            if (stored[slot].*skill >= kLowestSkillThatTires) stored[slot].*skill -= kTiredLoss;
        }
    }
    // Saved first, since the refresh to come loads the squad from storage again.
    PlayerListStorage::plistSave(stored);
    run(upgradedPlayerValues());
}

Routine PlayerLineUpManager::upgradedPlayerValues() {
    co_await seconds(0.001F);
    OnGameRefresh();
    co_await seconds(0.021F);
    node().get<SubstitutePlayersList>()->OnGameRefresh();
}

void PlayerLineUpManager::showPanel(const Node& panel) {
    // Panels are compared by address, so passing a node other than these three would hide them
    // all.
    for (const Ref<Node>& each : {lineUpManager, PlayerSwapManager, PlayerSkillManager}) {
        each->setActive(each.get() == &panel);
    }
}

void PlayerLineUpManager::selectedSubPlayer(const Node& playerName) {
    playerToSubstitute = parseInt(playerName.name).value();
    node().get<SubstitutePlayersList>()->showLeavingPlayer();
    showPanel(*PlayerSwapManager);
}

void PlayerLineUpManager::BackButtonClicked() {
    if (teams) teams->setActive(true);
    OnGameRefresh();
    node().get<SubstitutePlayersList>()->OnGameRefresh();

    // Each press goes one panel up, from skills to swap to line-up. From the line-up it opens the
    // results screen and destroys this one.
    if (PlayerSkillManager->isActive()) return showPanel(*PlayerSwapManager);
    if (PlayerSwapManager->isActive()) return showPanel(*lineUpManager);
    MatchEndScreen::openForRunningMode();
    node().root().destroy();
}

} // namespace drovana
