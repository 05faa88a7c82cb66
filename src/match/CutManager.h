#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"

namespace drovana {

class InGameState;

// Plays the arena's shows: the entrance, a celebration after each basket and the round-up between rounds.
class CutManager : public Component {
public:
    enum class CutState {
        OFF,
        CHEERLEADERS,
        CELEBRATION1,
        CELEBRATION2,
        CELEBRATION3,
        CELEBRATION4,
        ENTRANCE,
        ROUNDUP,
    };

    static inline Ref<CutManager> instance;

    Ref<InGameState> inGame;
    Ref<Node> readyMenu;
    Ref<Node> CutHud; // the overlay with the skip button
    Ref<Node> joyStick;
    Ref<Node> ActionButton;

    TemplateName cheerleaders = "cheerleaders";
    TemplateName celebration_1 = "celebration_1";
    TemplateName celebration_2 = "celebration_2";
    TemplateName celebration_3 = "celebration_3";
    TemplateName celebration_4 = "celebration_4";
    TemplateName entrance = "entrance";
    TemplateName roundUp = "roundUp";

    // What the people of a celebration wear. There are at least six body textures.
    MaterialPtr kit;
    MaterialPtr body;
    std::vector<TexturePtr> bodyTexture;

    CutState state = CutState::OFF;
    CutState celebrate = CutState::CHEERLEADERS; // the last celebration used
    Ref<Node> currentCutScene;

    bool isShowing() const { return state != CutState::OFF; }

    void changeState(CutState target);

    // The skip button.
    void skiper();

    Routine skip();
    Routine doCelebrate();
    Routine doSplash();
    void GoalAdScenario();

private:
    void onCreate() override;
    void onStart() override;

    void dressCast();
    void showControls(bool show);
    void startShow(CutState show);
    void playTimed(const TemplateName& show);
    Routine endCelebrationAfter(float length);
    Routine finishEntrance();
};

} // namespace drovana
