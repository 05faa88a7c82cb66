#include "app/Game.h"

#include "content/Templates.h"
#include "content/scenes/Scenes.h"
#include "core/SceneNames.h"

namespace drovana {
namespace {

Catalog makeCatalog() {
    Catalog catalog;
    catalog.addScene(scenes::kConsent, buildConsentScene);
    catalog.addScene(scenes::kServices, buildServicesScene);
    catalog.addScene(scenes::kMenus, buildMenuScene);
    catalog.addScene(scenes::kStart, buildStartScene);
    catalog.addScene(scenes::kArena, buildArenaScene);
    catalog.addScene(scenes::kShooting, buildShootingScene);
    addTemplates(catalog);
    return catalog;
}

} // namespace

Game::Game(const Options& options)
    : dataFolder(options.dataFolder),
      wallClock(options.scripted ? WallClock::Kind::Scripted : WallClock::Kind::Real),
      haptics(options.scripted ? nullptr : Haptics::findMotor()),
      engine(makeCatalog(), options.engine) {
    engine.start();
}

void Game::tick() {
    wallClock.tick(1.0 / Time::kTicksPerSecond);
    engine.tick();
}

} // namespace drovana
