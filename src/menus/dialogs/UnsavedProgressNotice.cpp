#include "menus/dialogs/UnsavedProgressNotice.h"

#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "platform/DataFolder.h"

namespace drovana {

// A toast sets the time running, so it waits for the menus and for a screen that has not stopped the game.
void UnsavedProgressNotice::onFrame() {
    if (isTold || !DataFolder::hasFailedToSave()) return;
    if (sceneName() != scenes::kMenus || Time::scale() == 0) return;
    isTold = true;
    ToastDialogManager::message = kText;
    instantiate(ToastDialogManager::kTemplate);
    ToastDialogManager::message.clear();
}

} // namespace drovana
