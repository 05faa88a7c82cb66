#include "menus/dialogs/ToastDialogManager.h"

#include <utility>

#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/PopIn.h"

namespace drovana {
namespace {

constexpr float kGrowTime = 1; // seconds
constexpr float kLifetime = 3; // seconds of game time, or of real time for a toast that keeps to it

} // namespace

void ToastDialogManager::onCreate() {
    popIn(*background, kGrowTime);
    messageLabel->text = message;
    if (std::exchange(inRealTime, false)) return run(closeInRealTime());
    Time::setScale(1);
    after(kLifetime, &ToastDialogManager::CloseDialog);
}

Routine ToastDialogManager::closeInRealTime() {
    co_await realSeconds(kLifetime);
    CloseDialog();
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
