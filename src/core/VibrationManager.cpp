/*
 * Maps the game's vibration states to the fewer kinds that Haptics plays. Requests come through
 * the static callVibration(), while the component itself vibrates once at its start and taps on
 * touches.
 */
#include "core/VibrationManager.h"

#include "engine/input/Input.h"
#include "platform/Haptics.h"

namespace drovana {

void VibrationManager::callVibration(VibrationState state) {
    // No member is used below; the instance only shows that a manager exists.
    if (!instance) return;
    using Kind = Haptics::Kind;
    switch (state) {
        case VibrationState::Selection: return Haptics::play(Kind::Selection);
        case VibrationState::Success: return Haptics::play(Kind::Success);
        case VibrationState::Warning: return Haptics::play(Kind::Warning);
        case VibrationState::Failure: return Haptics::play(Kind::Failure);
        // States without a kind of their own share the nearest: Soft plays as Light, Rigid as
        // Heavy.
        case VibrationState::Light:
        case VibrationState::Soft: return Haptics::play(Kind::LightImpact);
        case VibrationState::Medium: return Haptics::play(Kind::MediumImpact);
        case VibrationState::Heavy:
        case VibrationState::Rigid: return Haptics::play(Kind::HeavyImpact);
        case VibrationState::none: return;
    }
}

void VibrationManager::onStart() {
    Haptics::vibrate();
}

void VibrationManager::onFrame() {
    if (Input::touchBegan()) Haptics::play(Haptics::Kind::LightImpact);
}

} // namespace drovana
