/*
 * Opens the start screen with a banner and, if sound is on, the menu music, and holds the Play
 * button back for kPlayDelay. Play loads the menus, showing the loading panel if something is
 * tagged UI.
 */
#include "services/startup/StartMenuListiner.h"

#include "core/ControllerScript.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdController.h"

namespace drovana {

void StartMenuListiner::onCreate() {
    if (auto* ads = findWithTag<AdController>("UI")) ads->ShowBannerAd();
    if (SoundManager::instance && ControllerScript::isSoundOn()) SoundManager::instance->playMenuBgMusic();
    loadingPanel->setActive(false);
    playBtn->setActive(false);
    after(kPlayDelay, &StartMenuListiner::turnOn);
}

void StartMenuListiner::turnOn() {
    playBtn->setActive(true);
}

void StartMenuListiner::onPlay() {
    if (findWithTag("UI")) loadingPanel->setActive(true);
    loadScene(scenes::kMenus);
}

} // namespace drovana
