#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "menus/squad/Squad.h"

namespace drovana {

class Label;
class PlayerCard;
class PlayerLineUpManager;
class Slider;

// The squad screen's panel with the chosen substitute's skills, on which he is trained or brought on.
class PlayerSkillsManager final : public Component {
public:
    struct SkillBar {
        Ref<Slider> slider;
        Ref<Label> text;
    };

    static constexpr int kTrainingPrice = 20;
    static constexpr float kTrainingGain = 10;

    Ref<PlayerCard> subPlayers;
    std::array<SkillBar, squad::kSkills.size()> skills; // in the order of squad::kSkills
    Ref<Node> buyButton;                                // brings him on, once his slot is owned
    Ref<Node> upgradeButton;

    void SetupValues();
    void substitutePlayer();
    static std::vector<TeamManagement>& SwapPlayers(std::vector<TeamManagement>& names, int i, int j);

    // Buys his squad slot.
    void unlockPlayerNow();

    // Trains him.
    void upgradePack();

    void showAlertBox();

private:
    PlayerLineUpManager& lineUp() const;
    Routine callMainLineUp();
    Routine upgradedPlayerValues();

    bool isSubstituting = false; // the panel still shows the player who has just come on
};

} // namespace drovana
