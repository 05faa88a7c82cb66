/*
 * Plays the sound only for a node tagged "Ball", so other bodies touch the board silently.
 */
#include "core/audio/BoardSoundListiner.h"

#include "core/ControllerScript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace drovana {

void BoardSoundListiner::onContactStart(Collider& other) {
    if (other.node().hasTag("Ball") && ControllerScript::isSoundOn()) sound->play();
}

} // namespace drovana
