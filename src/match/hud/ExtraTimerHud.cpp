/*
 * Starts a pulse and a ticking routine each time it is enabled; the routine waits a second before
 * each tick and ends after the tenth.
 */
#include "match/hud/ExtraTimerHud.h"

#include "core/SoundManager.h"
#include "core/VibrationManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "match/InGameState.h"

namespace drovana {

void ExtraTimerHud::onCreate() {
    // Saved before any pulse changes the scale, so that onDisable can put it back.
    fullScale = node().local.scale;
}

void ExtraTimerHud::onEnable() {
    inGame = findComponent<InGameState>();
    run(tickEverySecond());
    scaleFrom(node(), {0.6F, 0.6F, 0}, {.duration = 0.5F, .loop = Tween::Loop::PingPong});
}

// The next break starts afresh, however far this one's pulse and ticks had come.
void ExtraTimerHud::onDisable() {
    stopTweens(node());
    node().local.scale = fullScale;
    timer = 0;
}

Routine ExtraTimerHud::tickEverySecond() {
    do {
        co_await seconds(1);
    } while (playVibrationEffect());
}

bool ExtraTimerHud::playVibrationEffect() {
    using GameState = InGameState::GameState;
    constexpr int kTicks = 10;
    // No tick is played or counted in these states, but true keeps the routine waiting.
    if (inGame->state == GameState::THROW_IN_CHASING || inGame->state == GameState::SCORED) return true;

    VibrationManager::callVibration(VibrationManager::VibrationState::Light);
    SoundManager::instance->playClockSound();
    // The tenth tick turns 9 into 0, which ends the routine.
    timer = (timer + 1) % kTicks;
    return timer != 0;
}

} // namespace drovana
