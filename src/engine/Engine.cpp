/*
 * Runs the engine's parts in a fixed order each tick. The outer steps go on during suspension,
 * while advanceWorld holds those that need a running world.
 */
#include "engine/Engine.h"

#include "engine/scene/PerRun.h"

namespace drovana {

Engine::StaticsReset::~StaticsReset() {
    PerRun::resetAll();
}

Engine::Engine(Catalog catalog, const Options& options)
    : random(options.seed), input(options.screenSize), mixer(options.sound), world(std::move(catalog)) {}

Engine::~Engine() = default;

void Engine::start() {
    world.requestScene(0, 0);
    world.loadRequestedScene();
}

void Engine::tick() {
    time.pass();
    input.beginTick();
    interface.tick();
    serviceCallbacks.raise();
    if (!world.isSuspended()) advanceWorld();
    world.destroyDoomed();
    // Asked again, so that a suspension begun during this tick also holds back the scene load.
    if (!world.isSuspended()) world.loadRequestedScene();
    mixer.update(world.isSuspended());
}

void Engine::advanceWorld() {
    time.advance();
    world.runStartHooks();
    physics.advance(Time::delta());
    world.runFrameHooks();
    scheduler.wakeDue();
    // Follows the frame hooks and woken routines, so animation parameters they set count in the
    // same tick.
    world.runAnimationHooks();
    world.runLateHooks();
}

} // namespace drovana
