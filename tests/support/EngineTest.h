#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace drovana {

// The bare runtime with an empty scene: no game, no saves.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Catalog catalog = {}) : engine(std::move(catalog), {}) {}

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) engine.tick();
    }
    void tickFor(float realSeconds) {
        tick(static_cast<int>(std::lround(realSeconds * Time::kTicksPerSecond)));
    }

    Engine engine;
};

} // namespace drovana
