/*
 * Gathers the players that carry a tag and finds the nearest one that qualifies, with distances
 * taken in the searching node's own space.
 */
#include "match/Roster.h"

#include "engine/scene/Scene.h"
#include "match/Player.h"

namespace drovana {

Roster Roster::tagged(std::string_view tag) {
    Roster roster;
    for (const Ref<Node>& node : findAllWithTag(tag)) roster.add(node->get<Player>());
    return roster;
}

Player* Roster::nearestTo(const Node& node, float range, const Filter& accepts) const {
    const Pose pose = node.pose();
    Player* nearest = nullptr;
    for (Player& player : *this) {
        if (!player.node().isActive() || (accepts && !accepts(player))) continue;
        const float distance = glm::length(pose.toInner(player.node().position()));
        if (distance < range) {
            // Shrinking the range leaves only closer players able to win: distances 4, 4 and 3
            // pick the first, then the third.
            range = distance;
            nearest = &player;
        }
    }
    return nearest;
}

} // namespace drovana
