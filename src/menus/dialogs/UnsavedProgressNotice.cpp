#include "menus/dialogs/UnsavedProgressNotice.h"

#include <string>
#include <utility>

#include "core/SceneNames.h"
#include "engine/scene/Scene.h"
#include "menus/dialogs/ToastDialogManager.h"
#include "platform/DataFolder.h"

namespace drovana {

// The start-up is over at the first menu. The toast keeps to real time, for the failure may come on a screen
// that has stopped the game, and one toast waits for the other.
void UnsavedProgressNotice::onFrame() {
    isStartedUp |= sceneName() == scenes::kMenus;
    if (!isStartedUp || toast) return;
    if (toldOfSetAside < DataFolder::setAsideCount()) {
        toldOfSetAside = DataFolder::setAsideCount();
        tell(kSetAsideText);
    } else if (!isTold && DataFolder::hasFailedToSave()) {
        isTold = true;
        tell(kText);
    }
}

// A toast that a match has left for the menus still waits for them.
void UnsavedProgressNotice::tell(const char* text) {
    std::string waiting = std::exchange(ToastDialogManager::message, text);
    ToastDialogManager::inRealTime = true;
    toast = instantiate(ToastDialogManager::kTemplate);
    ToastDialogManager::message = std::move(waiting);
}

} // namespace drovana
