#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Picture;

// The logo and uniform screen: chooses a club by its crest, and one of the kits that the player owns.
class TeamSelectionMenuListener final : public Component {
public:
    static constexpr int kUniforms = 12; // numbered from 1

    Ref<Picture> team1Logo;
    Ref<Label> teamName;
    Ref<Label> uniformNo;
    Ref<Picture> uniformPreview;
    Ref<Node> current; // marks the chosen uniform's button

    // Each is named with its uniform's number.
    std::vector<Ref<Node>> uniformButtons;
    Ref<Node> uniformArrows;

    // Without a button, the stored uniform.
    void UniformButton(Ref<Node> button);
    void UniformUpButton();
    void UniformDownButton();

    // The flag is named like its team.
    void sliderFlagButtonClicked(const Node& flag);

    void backButtonClicked();
    void nextButtonClicked();
    void AlertDialogConfirmButtonClicked();
    void AlertDialogCancelButtonClicked();
    void OpenSelectionMenu();

private:
    void onCreate() override;

    void offerOwnedUniforms();
    void stepUniform(int step);
    void wearUniform();
    void showTeam();

    int buttonIndex = 1; // the uniform's number
};

} // namespace drovana
