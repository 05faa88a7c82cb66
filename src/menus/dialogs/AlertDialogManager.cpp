/*
 * Passes the text and the close option to a new dialog through statics, and answers through a
 * static event that outlives the dialog.
 */
#include "menus/dialogs/AlertDialogManager.h"

#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/PopIn.h"
#include "platform/Log.h"

namespace drovana {

void AlertDialogManager::open(std::string text, bool closable) {
    // Both statics must be set before instantiate, since onCreate reads them.
    descriptionText = std::move(text);
    enableCloseButton = closable;
    instantiate(DataHandler::instance->Menu_Alert);
}

void AlertDialogManager::onCreate() {
    if (!enableCloseButton) closeButton->destroy();
    descriptionLabel->text = upperCase(descriptionText);
    popIn(*alertBoxBody);
}

void AlertDialogManager::okButtonClicked() {
    Log::info("ok button taped on alertbox");
    AlertDialogConfirmButtonClicked.raise();
    AlertDialogCancelButtonClicked.clear();
    node().root().destroy();
}

void AlertDialogManager::closeButtonClicked() {
    Log::info("cancel button click");
    // Drops the callbacks of the declined question, which would otherwise run at the OK of a later
    // alert.
    AlertDialogConfirmButtonClicked.clear();
    node().root().destroy();
}

// Unlike closeButtonClicked, this leaves the confirm subscribers in place.
void AlertDialogManager::destory() {
    MenuManager::state = MenuManager::previousState;
    node().root().destroy();
}

} // namespace drovana
