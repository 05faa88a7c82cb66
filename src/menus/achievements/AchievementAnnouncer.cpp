/*
 * Takes unannounced achievements in batches and opens the next pop-up only once the last one is
 * gone.
 */
#include "menus/achievements/AchievementAnnouncer.h"

#include "engine/scene/Scene.h"
#include "menus/ScreenNames.h"
#include "menus/achievements/AchievementDialogManager.h"

namespace drovana {

void AchievementAnnouncer::onFrame() {
    if (popUp) return;
    if (waiting.empty()) waiting = AchievementManager::takeUnannounced();
    if (waiting.empty()) return;
    // Set before the pop-up is created, because it's a static that the dialog shares.
    AchievementDialogManager::achievement = waiting.front();
    waiting.erase(waiting.begin());
    popUp = instantiate(screens::kAchievementPopUp);
}

} // namespace drovana
