#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/FolderLock.h"
#include "platform/Haptics.h"
#include "platform/Heap.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/services/ConfigurationValues.h"

namespace drovana {

// One run of the whole game, without a window: the platform's services, the engine and the content.
class Game {
public:
    struct Options {
        std::filesystem::path dataFolder;  // empty for the user's standard one
        ConfigurationValues configuration; // the defaults, or those of the operator's file
        Engine::Options engine;

        // For scripts and tests: the wall clock starts at a fixed moment and follows the ticks, the device
        // is online, no sound device is opened and the match clock's debug keys are on.
        bool scripted = false;
    };

    // Loads the first scene. Throws SetupError.
    explicit Game(const Options& options);
    ~Game();

    void tick();

private:
    struct OutsideServices;

    DataFolder dataFolder;
    FolderLock folderLock;
    Preferences preferences;
    WallClock wallClock;
    Haptics haptics;
    Heap heap;
    std::unique_ptr<OutsideServices> services;
    Engine engine; // last, because its components use the services until they are gone
};

} // namespace drovana
