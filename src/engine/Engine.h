#pragma once

#include "engine/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Interface.h"

namespace drovana {

// The runtime's parts and the order in which a tick runs them. It never draws: the same seed and input
// give the same game with or without a window.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 1;
        ivec2 screenSize{1280, 720}; // pixels
        bool sound = false;          // open the sound device
    };

    Engine(Catalog catalog, const Options& options);
    ~Engine();

    // Loads the first scene.
    void start();

    // While the world is suspended, only input, service callbacks and destructions go on.
    void tick();

    // Raised in every tick, after the button handlers.
    Event<> serviceCallbacks;

private:
    // Destroyed last, when every component has had its last hook.
    struct StaticsReset {
        ~StaticsReset();
    };

    void advanceWorld();

    StaticsReset staticsReset;
    Assets assets;
    Random random;
    Time time;
    Input input;
    Interface interface;
    Scheduler scheduler;
    Mixer mixer;
    PhysicsWorld physics;
    World world; // last, because its components use all of the above until they are gone
};

} // namespace drovana
