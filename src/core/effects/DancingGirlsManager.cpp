/*
 * Draws one clip name from dance_1 to dance_3 at creation and plays it on each direct child that
 * has a ClipPlayer.
 */
#include "core/effects/DancingGirlsManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Format.h"

namespace drovana {
namespace {

constexpr int kDances = 3;

} // namespace

void DancingGirlsManager::onCreate() {
    // The upper bound is exclusive, hence the + 1.
    const std::string dance = "dance_" + toText(Random::integer(1, kDances + 1));
    for (const Node* child : node().children()) {
        if (auto* dancer = child->get<ClipPlayer>()) dancer->play(dance);
    }
}

} // namespace drovana
