#pragma once

#include <cstdint>
#include <variant>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace drovana {

struct SphereShape {
    float radius = 0.5F;
    bool operator==(const SphereShape&) const = default;
};

struct BoxShape {
    vec3 size{1};
    bool operator==(const BoxShape&) const = default;
};

// Upright. The height includes both caps.
struct CapsuleShape {
    float radius = 0.5F;
    float height = 2;
    bool operator==(const CapsuleShape&) const = default;
};

// Upright.
struct CylinderShape {
    float radius = 0.5F;
    float height = 1;
    bool operator==(const CylinderShape&) const = default;
};

using ColliderShape = std::variant<SphereShape, BoxShape, CapsuleShape, CylinderShape>;

// A set of collision layers, one bit each.
using Layers = std::uint32_t;
inline constexpr Layers kAllLayers = ~Layers{0};

// A solid or a trigger volume at a node, whose scale it ignores. It belongs to the nearest Body at or above
// the node, and is part of the scenery when there is none. Contacts are reported to the components of that
// body's node, or else of its own. Any field may change at any time, and neither switching nor resizing it
// reports a contact end.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape, vec3 centre = vec3(0)) : shape(shape), centre(centre) {}

    ColliderShape shape;
    vec3 centre;
    bool isTrigger = false;
    float bounce = 0;      // the two colliders' values multiply
    float friction = 0.6F; // likewise

    // Two colliders meet only when each one's layer is among those that the other meets.
    Layers layer = 1;
    Layers meets = kAllLayers;

    // Contacts with these layers are reported, but push neither side.
    Layers passesThrough = 0;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace drovana
