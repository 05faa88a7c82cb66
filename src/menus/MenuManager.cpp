/*
 * Turns the static menu state into a screen template and instantiates it when the scene starts.
 * The state is only read here, so it has to be set before the scene loads. For a match, the game
 * mode decides which screen comes back.
 */
#include "menus/MenuManager.h"

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "menus/ScreenNames.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "modes/GameModeManager.h"

namespace drovana {
namespace {

TemplateName screenBeforeMatch(const DataHandler& hub) {
    switch (GameModeManager::mode) {
        case GameModeManager::GameMode::KNOCKOUT: return screens::kKnockoutLevels;
        case GameModeManager::GameMode::QUICK_MATCH: return screens::kTeamSelect;
        default: return hub.Menu_Main;
    }
}

TemplateName screenOf(MenuManager::MenuState state, const DataHandler& hub) {
    using enum MenuManager::MenuState;
    // Both conditions must hold: with all the matches counted but wcknockoutMatch still 0, the
    // group stage opens.
    const bool groupsAreOver = hub.wcMatchNumber == hub.wcTotalMatches && hub.wcknockoutMatch >= 1;
    switch (state) {
        case MAIN_MENU:
            return ControllerScript::isPlayingFirstTime() ? hub.Menu_Main : hub.Menu_RegionTeamSelection;
        case KNOCKOUT_MENU: return hub.Menu_SuddenDeathTournament;
        case VERSUS_MENU: return screenBeforeMatch(hub);
        case TOURNAMENT_MENU: return hub.Menu_TornamentLevel;
        case WORLDCUP_MENU: return groupsAreOver ? hub.Menu_wcKnockOuts : hub.Menu_wcGroupStage;
        // Goes straight to the knockouts, without the test that WORLDCUP_MENU makes.
        case WCKNOCKOUTS: return hub.Menu_wcKnockOuts;
        case STORY_MENU: return hub.Menu_StoryMode;
        // States without a case, such as STORE_MENU or MAP_MENU, land on the main menu, so a new
        // state that needs its own screen needs a case here.
        default: return hub.Menu_Main;
    }
}

// A toast sets the time running, so one that a match has left behind waits until the menus are back.
void showWaitingToast() {
    if (ToastDialogManager::message.empty()) return;
    instantiate(ToastDialogManager::kTemplate);
    // Emptying the message keeps the same toast from coming up at the next arrival.
    ToastDialogManager::message.clear();
}

} // namespace

void MenuManager::setVisibleAnimated(Node& widget) {
    // Only the width starts at zero; height and depth are at full size from the beginning.
    scaleFrom(widget, {0, 1, 1}, {.duration = 0.7F});
}

void MenuManager::onStart() {
    if (findWithTag("UI")) BasketBallConstants::loadMySelectedTeam();
    instantiate(screenOf(state, *DataHandler::instance));
    if (ControllerScript::isSoundOn()) SoundManager::instance->playMenuBgMusic();
    showWaitingToast();
}

} // namespace drovana
