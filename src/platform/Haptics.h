#pragma once

#include <functional>

#include "platform/Current.h"

namespace drovana {

// Vibration. On a device that has none, every request does nothing.
class Haptics : public Current<Haptics> {
public:
    enum class Kind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

    struct Pulse {
        float strength = 0; // 0 to 1
        unsigned milliseconds = 0;

        bool operator==(const Pulse&) const = default;
    };

    // Plays a pulse; empty for a device that cannot.
    using Motor = std::function<void(Pulse)>;

    // The first rumble device of the system, if there is one.
    static Motor findMotor();

    explicit Haptics(Motor motor) : motor(std::move(motor)) {}

    static bool isSupported() { return current().motor != nullptr; }
    static void play(Kind kind);

    // One plain, long buzz.
    static void vibrate();

    static Pulse pulseOf(Kind kind);

    void setMotor(Motor replacement) { motor = std::move(replacement); }

private:
    Motor motor;
};

} // namespace drovana
