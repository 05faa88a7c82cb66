#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Button;
class Label;
class Picture;

// The bar beside the screens that shows the own team and the coins, and leads from the main menu to the
// settings.
class HeaderBarListener final : public Component {
public:
    static constexpr const char* kTag = "HeaderMenu"; // on this component's node
    static constexpr const char* kBarTag = "Header";  // on another node of the header

    Ref<Picture> teamFlag;
    Ref<Label> NameLabel;
    Ref<Label> coinsLabel;
    Ref<Button> settingBtn;

    // Call after a change of coins or team. Does nothing when no header shows.
    static void refresh();

    // The two differ only while no team is set: Starter then leaves the flag alone.
    void Starter();
    void updateTeam();

    void SettingsButtonClicked();
    void RateUsButtonClicked();
    void MoreGamesButtonClicked();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    Ref<Node> settings; // the screen that this bar opened
};

} // namespace drovana
