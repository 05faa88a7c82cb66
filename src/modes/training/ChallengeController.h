#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "modes/training/ChallengeCourt.h"

namespace drovana {

class Label;
class Player;

// A simpler judge of the first five challenges, for the game mode CHALLENGES. No menu leads to that mode, and
// in any other it destroys itself: the ladder is run by TrainingPopUps.
class ChallengeController : public Component {
public:
    static inline Ref<ChallengeController> instance;
    static inline ChallengeScript::ChallegeType challegeType = ChallengeScript::ChallegeType::PASSING;
    static inline const PerRun perRun{challegeType};

    // Wired by the scene.
    ChallengeCourt court;
    Ref<Node> passButton;
    Ref<Node> shootButton;
    Ref<Node> dunkButton;
    Ref<Label> message;
    Ref<Node> completionPanel;

    Ref<Player> ballHolder;
    int currentObjective = 0;

    void ChallengeCompleted(bool success);
    void SetOwner(Player& owner);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void setUpObjective();
    void showButtons(bool shown) const;
    void advanceLadder() const;

    ChallengeData challenge;
    bool hasResult = false; // of this attempt
};

} // namespace drovana
