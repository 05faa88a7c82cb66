#pragma once

#include <array>

#include "engine/scene/Ref.h"

namespace drovana {

class Net;
class Node;

// All that is seen of the arena, for the match and the shooting game alike. It has no colliders.
struct Scenery {
    Ref<Node> root;
    std::array<Ref<Net>, 2> nets;

    // From now on a net swings when this ball drops into it.
    void followBall(Node& ball) const;
};

// For a scene's builder; the data hub must exist. Without visitors, every flag is the user's.
Scenery buildScenery(bool hasVisitors = true);

} // namespace drovana
