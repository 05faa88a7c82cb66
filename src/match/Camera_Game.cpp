/*
 * Each frame puts the camera back in bounds, rebuilds the offset from two sliders, and eases the
 * camera and its look point towards the ball or its owner. A view's offset takes effect by way of
 * the sliders, so moving one shifts the camera.
 */
#include "match/Camera_Game.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Slider.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/hud/HudManager.h"

namespace drovana {
namespace {

struct View {
    const char* name;
    vec3 offset;
    std::optional<float> nearPlane;
};

// In the order of CameraState.
const std::array<View, 5> kViews{{
    {"ABOVE", {0, 10, 0}},
    {"NORMAL", {-18, 12, 0}, 0.3F},
    {"FAR", {-5, 0, 0}},
    {"BEHIND", {0, 4.5F, 10}, 8},
    {"LOW_CAMERA", {-18, 14, 0}, 0.3F},
}};

constexpr float kSliderScale = 100;
constexpr float kFarthestZ = 4;
constexpr float kFarthestX = -20;
constexpr float kLookEase = 0.04F; // share of the way in each frame
constexpr float kMoveEase = 0.05F;
constexpr float kLowHeightOverBall = 2;
constexpr float kCelebrationX = -14;
constexpr float kCelebrationHeight = 3;

const View& currentView() {
    return kViews[static_cast<int>(Camera_Game::state)];
}

// The blend swings round the centre spot, and after a long pass across it would sweep up over the stands.
vec3 easeLook(vec3 from, vec3 to) {
    const vec3 look = sphericalBlend(from, to, kLookEase);
    // Caps the height at the higher end: between heights 1 and 3 the result stays at 3 or below,
    // however far the blend swings up.
    return withY(look, std::min(look.y, std::max(from.y, to.y)));
}

} // namespace

const char* Camera_Game::stateName() {
    return currentView().name;
}

void Camera_Game::onStart() {
    camX = HudManager::instance->camX;
    camY = HudManager::instance->camY;
    target = sphere->node().position();
    state = CameraState::NORMAL;
    updateCameraStates();
}

void Camera_Game::updateCameraStates() {
    const View& view = currentView();
    targetOffsetPos = view.offset;
    // A view without a near plane leaves the camera with the one it had.
    if (view.nearPlane) node().get<Camera>()->nearPlane = *view.nearPlane;
    // The sliders hold sizes without a sign: NORMAL's -18 and 12 become 0.18 and 0.12, and
    // onFrame() puts the minus back on x. The z offset has no slider.
    camX->setValue(std::abs(view.offset.x) / kSliderScale);
    camY->setValue(std::abs(view.offset.y) / kSliderScale);
}

void Camera_Game::onFrame() {
    keepInBounds();
    targetOffsetPos.x = -kSliderScale * camX->value();
    targetOffsetPos.y = kSliderScale * camY->value();

    const vec3 oldPos = node().position();
    const vec3 wanted = retarget();
    const bool isCelebrating = inGame->state == InGameState::GameState::CELEBRATION;
    // In a celebration the look point heads for the camera's own height, which levels the view.
    oldTarget = easeLook(oldTarget, isCelebrating ? withY(target, oldPos.y) : target);
    // A celebration fixes x and height and keeps only z. The wanted place goes unused then, but
    // retarget() has still renewed the target.
    node().setPosition(isCelebrating ? vec3(kCelebrationX, kCelebrationHeight, oldPos.z)
                                     : sphericalBlend(oldPos, wanted, kMoveEase));
    node().lookAt(oldTarget);
}

void Camera_Game::keepInBounds() {
    const vec3 place = node().position();
    // Must be read before the clamp, which hides the excess: a camera at x -25, z 6 goes back to
    // -20, 4.
    overLimiting = std::abs(place.z) > kFarthestZ;
    node().setPosition(
        {std::max(place.x, kFarthestX), place.y, std::clamp(place.z, -kFarthestZ, kFarthestZ)});
}

vec3 Camera_Game::retarget() {
    const bool isLow = state == CameraState::LOW_CAMERA;
    const vec3 offset = targetOffsetPos;
    if (sphere->owner) {
        target = sphere->owner->node().position();
        // The low view halves the height over the owner: an offset of 14 puts the camera 7 above
        // his position.
        return target + (isLow ? vec3(offset.x, offset.y / 2, 0) : offset);
    }
    // With a loose ball the place is built on the former target, while the look point already uses
    // the new one.
    const vec3 previous = std::exchange(target, sphere->node().position());
    return previous + (isLow ? withY(offset, kLowHeightOverBall) : offset);
}

void Camera_Game::raycastCamera() {
    constexpr float kRayLength = 2000;
    if (overLimiting) return;
    const vec3 ball = sphere->node().position();
    for (const RayHit& hit : castRayThroughAll(ball, directionOf(node().position() - ball), kRayLength)) {
        if (auto* model = hit.collider->node().get<Model>())
            model->material->blend = Material::Blend::Transparent;
    }
}

} // namespace drovana
