#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;
class Slider;

// Sells the team more accuracy, quickness and dunks, each step dearer than the last.
class TeamUpgradationMenu final : public Component {
public:
    Ref<Label> teamName;
    Ref<Picture> teamFlag;

    Ref<Slider> accuracy;
    Ref<Slider> accuracyNextLevel;
    Ref<Label> accuracyLabel;
    Ref<Label> accuracyUpgradeCost;
    Ref<Node> buyAccuracyWidget;

    Ref<Slider> quickness;
    Ref<Slider> quicknessNextLevel;
    Ref<Label> quicknessLabel;
    Ref<Label> quicknessUpgradeCost;
    Ref<Node> buyQuicknessWidget;

    Ref<Slider> dunks;
    Ref<Slider> dunksNextLevel;
    Ref<Label> dunkLabel;
    Ref<Label> dunkUpgradeCost;
    Ref<Node> buyDunkWidget;

    void SetupAllValues();
    void upgradeAccuracy();
    void upgradeQuickness();
    void upgradeDunks();
    void OkButtonClicked();

    // The tutor guide's last two steps.
    static void changeState1();
    static void changeState2();

private:
    struct Offer;

    void onCreate() override;

    void buy(const Offer& offer);
};

} // namespace drovana
