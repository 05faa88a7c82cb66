#pragma once

#include "engine/ui/Slider.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/Manager_Shooting.h"
#include "support/FrontEndTest.h"

namespace drovana {

// The game, with a view of the shooting scene once that is loaded.
class ShootingGameTest : public FrontEndTest {
protected:
    using State = Manager_Shooting::ShootingState;

    static Manager_Shooting& game() { return *Manager_Shooting::instance; }
    static Slider& meter() { return *game().hud->offsetSlider; }
    static bool isShotOver() { return game().state == State::IDLE_BALL; }
};

} // namespace drovana
