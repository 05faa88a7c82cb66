/*
 * Picks the camera for the scene, tells which nodes it leaves out, and builds its matrix from the
 * node's placement and the lens fields.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/World.h"

namespace drovana {

Camera* Camera::main() {
    Camera* best = nullptr;
    for (const auto& node : World::current().nodes()) {
        Camera* camera = node->isActive() ? node->get<Camera>() : nullptr;
        // On equal priority the later node wins.
        if (camera && camera->isRunning() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

bool Camera::hides(const Node& node) const {
    if (hiddenTags.empty()) return false;
    if (std::find(hiddenTags.begin(), hiddenTags.end(), node.tag()) != hiddenTags.end()) return true;
    return node.parent() && hides(*node.parent());
}

glm::mat4 Camera::worldToClip(float aspect) const {
    constexpr float kReferenceAspect = 16.0F / 9;

    // The inverse of the node's placement, without its scale.
    const glm::mat4 view =
        glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
    if (orthographicSize > 0) {
        const vec2 half = orthographicSize * vec2(aspect, 1);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
    }
    // At 4:3 this is 1.33, which widens 40 degrees to about 52. At 16:9 or wider it stays 1.
    const float stretch = std::max(1.0F, kReferenceAspect / aspect);
    const float slope = std::tan(glm::radians(fieldOfView) / 2) * stretch;
    glm::mat4 lens = glm::perspectiveLH_NO(2 * std::atan(slope), aspect, nearPlane, farPlane);
    // This term grows with depth and is then divided by it, so the shift is the same near and far.
    // Dividing by `stretch` keeps `rise` a share of the 16:9 half height.
    lens[2][1] = -rise / stretch;
    return lens * view;
}

} // namespace drovana
