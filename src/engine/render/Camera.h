#pragma once

#include <string>
#include <vector>

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drovana {

// Looks along its node's forward. Of the running cameras, the one with the highest priority draws the scene.
class Camera : public Component {
public:
    float fieldOfView = 40; // degrees from bottom to top, at 16:9
    float rise = 0; // shifts a perspective view up without tilting it, by this share of half its height
    float nearPlane = 0.3F;
    float farPlane = 200;
    float orthographicSize = 0; // half the height of the view; 0 for perspective
    int priority = 0;
    Color background = Color::hex(0x000000);

    // Nodes with one of these tags, and all that is under them, are left out of its pictures.
    std::vector<std::string> hiddenTags;

    // Whether the node is left out by `hiddenTags`, whether or not it is active.
    bool hides(const Node& node) const;

    // The camera that draws the scene, or null.
    static Camera* main();

    // From the world to clip space, on a screen of this width over height. A screen narrower than 16:9 shows
    // more above and below, and a wider one more at the sides, so nothing that 16:9 shows is lost.
    glm::mat4 worldToClip(float aspect) const;
};

} // namespace drovana
