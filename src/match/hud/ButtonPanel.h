#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace drovana {

class InGameState;
class Label;
class Sphere;

// The handlers of the match's buttons. They only set latches on the ball, which the players act on.
class ButtonPanel : public Component {
public:
    Ref<Node> passButton;
    Ref<Node> dunkButton;
    Ref<Label> cameraName; // shows `cameraCount`
    int cameraCount = 1;

    void blockButtonClicked();
    void blockButtonReleased();
    void passButtonClicked();
    void passButtonReleased();
    void throwButtonClicked();
    void throwButtonReleased();
    void shootButtonClicked();
    void dunkButtonClicked();
    void changeCameraAngle();

    // Opens the pause menu, unless the game stands still already.
    static void pause();

    // The three capitals that stand for a team on the scoreboard.
    static std::string shortName(const std::string& team);
    static std::string scoreLine(const InGameState& match);

    // Until its last step, the tutorial shows and hides the shoot and dunk buttons itself.
    static bool isTutorialInCharge();

protected:
    void onCreate() override;
    void onStart() override;

    // The user's carrier is in open play and nearer to the basket than this.
    bool isUserAttackingWithin(float range) const;

    Ref<InGameState> inGame;
    Ref<Sphere> sphere;
};

} // namespace drovana
