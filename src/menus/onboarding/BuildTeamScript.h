#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Slider;

// The manager's welcome to a new player: a short talk, a bar that builds the team, and then the main menu.
class BuildTeamScript final : public Component {
public:
    Ref<Slider> buildProgressBar;
    Ref<Node> progressPanel; // holds the bar and the status
    Ref<Node> TeamManager;
    Ref<Node> buildButton;
    Ref<Node> bg; // holds the dialog box, and takes the taps that move the talk on
    Ref<Node> dialogBox;
    Ref<Label> status;
    Ref<Label> advice;

    void hidemanager();
    void buildTeamButtonCLicked();

private:
    void onCreate() override;

    Routine fillBar();
    void say(const char* text, float delay);

    int check = 0; // how far the talk has got
    Ref<Node> header;
};

} // namespace drovana
