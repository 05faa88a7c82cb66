/*
 * Plays a random track on the node's own AudioSource. onStart() only claims the instance, so music
 * waits for a call to play().
 */
#include "core/audio/MenuMusicController.h"

#include "core/ControllerScript.h"
#include "core/Singleton.h"
#include "engine/math/Random.h"
#include "platform/Log.h"

namespace drovana {

void MenuMusicController::play() {
    auto* source = node().get<AudioSource>();
    if (!source || source->isPlaying() || menuMusicLoop.empty() || !ControllerScript::isSoundOn()) return;
    // The upper bound is exclusive: three tracks draw 0, 1 or 2. The check above has ruled out an
    // empty list.
    source->clip = menuMusicLoop[Random::integer(0, static_cast<int>(menuMusicLoop.size()))];
    source->play();
}

void MenuMusicController::stop() {
    if (auto* source = node().get<AudioSource>()) source->stop();
}

void MenuMusicController::onStart() {
    if (claimInstance(mInstance, *this)) {
        node().keepAcrossScenes();
    } else {
        Log::info("DESTROY");
    }
}

} // namespace drovana
