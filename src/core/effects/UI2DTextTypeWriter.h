#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drovana {

class Label;

// Types out the text of its node's Label whenever it is enabled, also while the game is paused.
class UI2DTextTypeWriter : public Component {
public:
    Ref<Label> txt;
    Ref<Node> StartSummaryPanel; // optional; with one, the button comes a second later
    Ref<Node> ConitnueButton;    // optional; hidden until the text is complete

    // Types the same story again.
    void starter();

private:
    void onEnable() override;
    void onDisable() override;

    Routine type();

    std::string story;
};

} // namespace drovana
