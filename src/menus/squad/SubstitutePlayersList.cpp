/*
 * Fills the substitutes' cards and records which slot was clicked, for the skills panel to use.
 * The players come from listPlayers, so PlayerLineUpManager must have refreshed first.
 */
#include "menus/squad/SubstitutePlayersList.h"

#include "core/BasketBallConstants.h"
#include "engine/text/Format.h"
#include "menus/squad/PlayerCard.h"
#include "menus/squad/PlayerLineUpManager.h"
#include "menus/squad/PlayerSkillsManager.h"
#include "menus/squad/Squad.h"

namespace drovana {

void SubstitutePlayersList::OnGameRefresh() {
    PlayerLineUpManager::loadPlayerList();
    BasketBallConstants::loadMySelectedTeam();
    const auto& players = node().get<PlayerLineUpManager>()->listPlayers;
    // Card 0 shows slot 5, so at most five cards fit the squad of ten.
    for (std::size_t i = 0; i < subPlayers.size(); ++i) subPlayers[i]->show(players[squad::kStarters + i]);
}

void SubstitutePlayersList::showLeavingPlayer() {
    leavingPlayer->show(
        node().get<PlayerLineUpManager>()->listPlayers[PlayerLineUpManager::playerToSubstitute]);
}

void SubstitutePlayersList::selectedSubPlayer(const Node& playerName) {
    // Set before SetupValues, which looks the player up by this slot.
    subPlayerClicked = parseInt(playerName.name).value();
    auto& lineUp = *node().get<PlayerLineUpManager>();
    lineUp.showPanel(*lineUp.PlayerSkillManager);
    node().get<PlayerSkillsManager>()->SetupValues();
}

} // namespace drovana
