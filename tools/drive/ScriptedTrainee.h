#pragma once

#include <functional>
#include <optional>

#include "drive/ScriptedPlayer.h"

namespace drovana {

class Sphere;

// Does what the coach asks in the tutorial and in the challenges, with the stick and the buttons that show.
class ScriptedTrainee {
public:
    explicit ScriptedTrainee(Driver& driver, std::uint64_t seed = 1) : driver(driver), legs(driver, seed) {}

    // The condition is tested between its moves. False when the time runs out first.
    bool playUntil(const std::function<bool()>& condition, float realSeconds = 300);

    // Plays until the tutorial has returned to the menu scene.
    bool finishTutorial();

private:
    void move();
    void carry(const Sphere& ball);
    bool pressWhatIsAskedFor(const Sphere& ball);

    Driver& driver;
    ScriptedPlayer legs;
};

} // namespace drovana
