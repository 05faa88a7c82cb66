/*
 * Turns requests for vibration into pulses for a motor, a function that findMotor() makes from the
 * first haptic device able to rumble. play() looks its pulse up by kind and vibrate() uses a fixed
 * one; with an empty motor both do nothing.
 */
#include "platform/Haptics.h"

#include <memory>

#include <SDL.h>

namespace drovana {
namespace {

constexpr Haptics::Pulse kPlainVibration{.strength = 0.7F, .milliseconds = 300};

SDL_Haptic* openRumbleDevice() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        // SDL needs this before it can play a rumble. A device that refuses is closed and the next
        // one tried.
        if (SDL_HapticRumbleInit(device) == 0) return device;
        SDL_HapticClose(device);
    }
    return nullptr;
}

} // namespace

Haptics::Motor Haptics::findMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;

    // Shutting the subsystem down closes the device.
    const std::shared_ptr<SDL_Haptic> device(openRumbleDevice(),
                                             [](SDL_Haptic*) { SDL_QuitSubSystem(SDL_INIT_HAPTIC); });
    // The deleter runs for a null device too, so this return also shuts the subsystem down.
    if (!device) return nullptr;
    // The function holds a share of the device, which stays open until the last copy of the motor
    // is gone.
    return [device](Pulse pulse) { SDL_HapticRumblePlay(device.get(), pulse.strength, pulse.milliseconds); };
}

void Haptics::play(Kind kind) {
    if (isSupported()) current().motor(pulseOf(kind));
}

void Haptics::vibrate() {
    if (isSupported()) current().motor(kPlainVibration);
}

Haptics::Pulse Haptics::pulseOf(Kind kind) {
    switch (kind) {
        case Kind::Selection: return {0.2F, 15};
        case Kind::Success: return {0.6F, 140};
        case Kind::Warning: return {0.8F, 180};
        case Kind::Failure: return {1.0F, 260};
        case Kind::LightImpact: return {0.3F, 25};
        case Kind::MediumImpact: return {0.6F, 45};
        case Kind::HeavyImpact: return {1.0F, 90};
    }
    // Reached only by a value outside the enumeration, which gets a pulse of no strength and no
    // length.
    return {};
}

} // namespace drovana
