#include "menus/dialogs/ToastDialogManager.h"

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/PopIn.h"

namespace drovana {
namespace {

constexpr float kGrowTime = 1; // seconds
constexpr float kLifetime = 3; // seconds of game time

} // namespace

void ToastDialogManager::onCreate() {
    Time::setScale(1);
    popIn(*background, kGrowTime);
    messageLabel->text = message;
    after(kLifetime, &ToastDialogManager::CloseDialog);
}

void ToastDialogManager::CloseDialog() {
    node().root().destroy();
}

void ToastDialogManager::OpenAchievementMenu() {
    MenuManager::previousState = MenuManager::state;
    MenuManager::state = MenuManager::MenuState::ACHIEVEMENT_MENU;
    CloseDialog();
}

} // namespace drovana
