/*
 * Shows the chosen substitute's skills and carries out three actions: buying his slot, training
 * him and swapping him into the line-up. What is displayed comes from PlayerLineUpManager's
 * listPlayers, while swaps and training change the hub's teamPlayerList and are saved. Timed
 * routines then refresh the line-up before the substitutes' list, which reads what that refresh
 * has loaded. The slot is shared through SubstitutePlayersList::subPlayerClicked, which must be
 * set before SetupValues.
 */
#include "menus/squad/PlayerSkillsManager.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/PlayerListStorage.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "menus/Purse.h"
#include "menus/squad/PlayerCard.h"
#include "menus/squad/PlayerLineUpManager.h"
#include "menus/squad/SubstitutePlayersList.h"
#include "platform/services/Analytics.h"

namespace drovana {
namespace {

constexpr const char* kItemName = "Player Skills";
constexpr float kHighestSkillTrained = 90;
constexpr float kRefreshStep = 0.1F; // seconds

int chosenSlot() {
    return SubstitutePlayersList::subPlayerClicked;
}

std::string chosenSlotKey() {
    return BasketBallConstants::itemKey(BasketBallConstants::kSquadSlots, chosenSlot());
}

float weakestSkill(const TeamManagement& player) {
    float weakest = squad::kFullSkill;
    for (const auto skill : squad::kSkills) weakest = std::min(weakest, player.*skill);
    return weakest;
}

} // namespace

PlayerLineUpManager& PlayerSkillsManager::lineUp() const {
    return *node().get<PlayerLineUpManager>();
}

void PlayerSkillsManager::SetupValues() {
    const TeamManagement& player = lineUp().listPlayers[chosenSlot()];
    buyButton->setActive(BasketBallConstants::isItemUnlocked(chosenSlotKey()));
    BasketBallConstants::loadMySelectedTeam();
    subPlayers->show(player);
    // The weakest skill decides, so 85, 95, 95 and 95 still leave the button showing.
    upgradeButton->setActive(weakestSkill(player) < kHighestSkillTrained);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float percent = player.*squad::kSkills[i];
        skills[i].slider->setValue(percent / squad::kFullSkill);
        skills[i].text->text = toText(percent) + "%";
    }
}

std::vector<TeamManagement>& PlayerSkillsManager::SwapPlayers(std::vector<TeamManagement>& names, int i,
                                                              int j) {
    std::swap(names[i], names[j]);
    return names;
}

void PlayerSkillsManager::substitutePlayer() {
    // A second press during the routine would swap the two players back, so it is ignored until
    // callMainLineUp clears the flag.
    if (std::exchange(isSubstituting, true)) return;
    auto& stored = DataHandler::instance->teamPlayerList;
    PlayerListStorage::plistSave(SwapPlayers(stored, PlayerLineUpManager::playerToSubstitute, chosenSlot()));
    scaleFrom(subPlayers->flag->node(), vec3(0),
              {.duration = 0.5F, .ease = Ease::InOutBounce, .inRealTime = true});
    run(callMainLineUp());
    Analytics::customEvent("Player Subsitute", {{"Subsitute", 1}});
}

Routine PlayerSkillsManager::callMainLineUp() {
    // Longer than the half-second card animation that substitutePlayer starts.
    co_await seconds(0.7F);
    lineUp().OnGameRefresh();
    co_await seconds(kRefreshStep);
    node().get<SubstitutePlayersList>()->OnGameRefresh();
    lineUp().showPanel(*lineUp().lineUpManager);
    // By now the line-up panel is showing and listPlayers agrees with the stored squad again.
    isSubstituting = false;
    co_await seconds(kRefreshStep);
    showAlertBox();
}

void PlayerSkillsManager::showAlertBox() {
    lineUp().managerAdvice->text = "substitution successfull";
    lineUp().TeamManager->setActive(true);
}

void PlayerSkillsManager::unlockPlayerNow() {
    const DataHandler& hub = *DataHandler::instance;
    const auto own = [] { BasketBallConstants::unlockItem(chosenSlotKey()); };
    // The price goes with the slot and not with the player who is in it.
    if (!Purse::buy(kItemName, hub.PlayerPrice[chosenSlot()], own)) return;
    instantiate(hub.cashExplodeEffect);
    buyButton->setActive(true);
}

// It reads the stored player, whom the panel may not show yet, so that each of two quick presses counts.
void PlayerSkillsManager::upgradePack() {
    DataHandler& hub = *DataHandler::instance;
    TeamManagement& player = hub.teamPlayerList[chosenSlot()];
    // After a swap the chosen slot holds the player who left, so training is refused until the
    // substitution is finished. Otherwise the wrong man would gain.
    if (isSubstituting || weakestSkill(player) > kHighestSkillTrained) return;

    // It captures locals by reference and so must run before upgradePack returns.
    const auto train = [&] {
        for (const auto skill : squad::kSkills) {
            // Skills above 90 stay as they are, so a gain of 10 cannot pass 100: 90 becomes 100
            // and 91 remains.
            if (player.*skill <= kHighestSkillTrained) player.*skill += kTrainingGain;
        }
        PlayerListStorage::plistSave(hub.teamPlayerList);
    };
    if (!Purse::buy(kItemName, kTrainingPrice, train)) return;
    run(upgradedPlayerValues());
    SetupValues();
    instantiate(hub.cashExplodeEffect);
}

Routine PlayerSkillsManager::upgradedPlayerValues() {
    co_await seconds(kRefreshStep);
    lineUp().OnGameRefresh();
    co_await seconds(kRefreshStep);
    node().get<SubstitutePlayersList>()->OnGameRefresh();
    co_await seconds(kRefreshStep);
    // Unlike the call in upgradePack, this one follows a refresh of listPlayers and so shows the
    // trained skills.
    SetupValues();
}

} // namespace drovana
