/*
 * Puts the game together and moves it on by one tick at a time. The constructor opens the
 * platform's services, then builds the catalog of scenes and templates and hands it to the engine,
 * which starts last. In each tick the wall clock moves before the engine, so the components see
 * the new time.
 */
#include "app/Game.h"

#include "content/Templates.h"
#include "content/scenes/Scenes.h"
#include "content/screens/services/ConsentScreen.h"
#include "content/screens/services/HouseAdScreens.h"
#include "core/SceneNames.h"
#include "platform/builtin/BuiltInServices.h"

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

// The built-in providers, and the screens through which they show themselves.
struct Game::OutsideServices : Tracked {
    // Members are built in the order of their declaration, so both screens exist before the
    // providers receive them.
    explicit OutsideServices(const Options& options)
        : providers({options.configuration, options.scripted}, adScreens, consentScreen) {}

    HouseAdScreens adScreens;
    ConsentScreen consentScreen;
    BuiltInServices providers;
};

Game::Game(const Options& options)
    : dataFolder(options.dataFolder),
      wallClock(options.scripted ? WallClock::Kind::Scripted : WallClock::Kind::Real),
      haptics(options.scripted ? nullptr : Haptics::findMotor()),
      services(std::make_unique<OutsideServices>(options)),
      engine(makeCatalog(), options.engine) {
    // The providers tick through the engine's callbacks, and are subscribed before it starts.
    engine.serviceCallbacks.subscribe(*services, [this] { services->providers.tick(); });
    engine.start();
}

// Defined here, where OutsideServices is a complete type, as the unique_ptr needs to delete it.
Game::~Game() = default;

void Game::tick() {
    wallClock.tick(1.0 / Time::kTicksPerSecond);
    engine.tick();
}

} // namespace drovana
