#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

// Opens the first screen each time the menu scene is loaded. From there the screens hand over among
// themselves, and whatever leaves the scene sets `state` to say what the next arrival opens.
class MenuManager final : public Component {
public:
    enum class MenuState {
        MAIN_MENU,
        INSUFFICIENT_COINS_MENU,
        MAP_MENU,
        KNOCKOUT_MENU,
        VERSUS_MENU,
        SELECTION_MENU,
        TEAM_SELECTION_MENU,
        SETTING_MENU,
        HUD_MENU,
        STORE_MENU,
        TOURNAMENT_MENU,
        ACHIEVEMENT_MENU,
        STADIUM_SELECTION_MENU,
        WORLDCUP_MENU,
        WCKNOCKOUTS,
        STORY_MENU,
        CHALLENGES_MENU,
        CHALLENGECOMPLETION_MENU,
        ALERT,
    };

    static inline MenuState state = MenuState::MAIN_MENU;
    static inline MenuState previousState = MenuState::MAIN_MENU;

    // A match has started since the main menu was last open.
    static inline bool fromGameplay = false;

    // Makes a screen's items grow in sideways.
    static void setVisibleAnimated(Node& widget);

private:
    static inline const PerRun perRun{state, previousState, fromGameplay};

    void onStart() override;
};

} // namespace drovana
