#pragma once

#include <string>
#include <vector>

#include "core/TeamManagement.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;
class PlayerCard;

// The squad screen and its line-up panel. It creates the squad, tires the starters after a match, and turns
// their skills into the team's performance. The scripts of the other two panels sit on the same node.
class PlayerLineUpManager final : public Component {
public:
    static inline int playerToSubstitute = 0; // a squad slot

    // The panels, of which one shows at a time.
    Ref<Node> lineUpManager;
    Ref<Node> PlayerSwapManager;
    Ref<Node> PlayerSkillManager;

    std::vector<Ref<PlayerCard>> players; // by squad slot
    Sprite yes;                           // fit
    Sprite no;
    Ref<Node> TeamManager; // the manager's message box
    Ref<Label> managerAdvice;

    std::vector<TeamManagement> listPlayers; // the ten of the last refresh, which all panels show

    void OnGameRefresh();

    // Loads the squad into the hub, and signs players until there are ten.
    static void loadPlayerList();

    void DowngradeTiredPack();
    void showPanel(const Node& panel);

    // The marker is named with its squad slot.
    void selectedSubPlayer(const Node& playerName);
    void BackButtonClicked();
    void ResponseToTeamManager() { TeamManager->setActive(false); }

private:
    static inline const PerRun perRun{playerToSubstitute};

    void onCreate() override;

    void showPlayers();
    void storePerformance() const;
    Routine upgradedPlayerValues();

    Ref<Node> teams; // the arena's players, hidden meanwhile
};

} // namespace drovana
