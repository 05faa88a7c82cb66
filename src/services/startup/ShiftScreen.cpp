#include "services/startup/ShiftScreen.h"

#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "core/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "modes/GameModeManager.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr int kFirstKit = 1;
constexpr int kLastKit = 12;

} // namespace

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
    DataHandler& hub = *DataHandler::instance;
    int kit = hub.currentPlayerKit;
    while (kit == hub.currentPlayerKit) kit = Random::integer(kFirstKit, kLastKit + 1);
    hub.changeEnemyKit(kit);
}

void ShiftScreen::shift() {
    if (findWithTag("UI")) loading->setActive(true);
    loadScene(scenes::kArena);
}

} // namespace drovana
