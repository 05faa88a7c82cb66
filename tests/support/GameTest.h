#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/scene/Scene.h"

namespace drovana {

// The whole game at its first scene, on an empty data folder.
class GameTest : public testing::Test {
protected:
    explicit GameTest(std::uint64_t seed = 1) : driver({.dataFolder = dataFolder.path(), .seed = seed}) {}

    // Each of these waits for what it needs, and on failure says what was on screen instead.
    testing::AssertionResult press(std::string_view actionNameOrLabel);
    testing::AssertionResult reaches(std::string_view screen);
    testing::AssertionResult reachesScene(std::string_view scene);
    testing::AssertionResult shows(std::string_view partOfAText);
    testing::AssertionResult eventually(const std::function<bool()>& condition, float realSeconds = 30);

    // Right now.
    bool isShowing(std::string_view partOfAText) const;

    TempFolder dataFolder;
    Driver driver;
};

} // namespace drovana
