/*
 * Shows the notice for as long as its background takes to grow, then destroys the whole dialog.
 */
#include "menus/achievements/AchievementDialogManager.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "menus/MenuManager.h"

namespace drovana {

void AchievementDialogManager::onCreate() {
    // The end of the two-second growth is what closes the dialog. It runs in real time, so the
    // game's time scale doesn't stretch it.
    scaleFrom(*background, vec3(0),
              {.duration = 2, .inRealTime = true, .onComplete = [this] { CloseDialog(); }});
    Time::setScale(1);
}

void AchievementDialogManager::OpenAchievementMenu() {
    MenuManager::previousState = MenuManager::state;
    MenuManager::state = MenuManager::MenuState::ACHIEVEMENT_MENU;
    CloseDialog();
}

void AchievementDialogManager::CloseDialog() {
    node().root().destroy();
}

} // namespace drovana
