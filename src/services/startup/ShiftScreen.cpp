/*
 * Uses the wait before the arena to show the banner, start the in-game music and draw the
 * opponent's kit, then shifts after timetoShift. Training shifts at once, without any of these.
 */
#include "services/startup/ShiftScreen.h"

#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/scene/Scene.h"
#include "modes/GameModeManager.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {

void ShiftScreen::onCreate() {
    if (GameModeManager::mode == GameModeManager::GameMode::TRAINING) {
        shift();
        return;
    }
    if (auto* ads = findWithTag<AdController>("UI")) ads->ShowBannerAd();
    if (SoundManager::instance) SoundManager::instance->playinGameBgMusic();
    LoadTeams();
    loading->setActive(false);
    after(timetoShift, &ShiftScreen::shift);
}

void ShiftScreen::LoadTeams() {
    Log::info("Load teams");
    DataHandler::instance->drawEnemyKit();
}

void ShiftScreen::shift() {
    // The panel comes on only if something tagged UI is in the scene.
    if (findWithTag("UI")) loading->setActive(true);
    loadScene(scenes::kArena);
}

} // namespace drovana
