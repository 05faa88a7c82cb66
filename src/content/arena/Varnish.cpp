/*
 * Draws 24 additive quads on the floor, one for each lamp's reflection. The lamps exist here only
 * as positions, and each highlight is placed afresh from the eye on every draw.
 */
#include "content/arena/Varnish.h"

#include <algorithm>
#include <cmath>

#include "content/arena/Court.h"
#include "engine/Assets.h"
#include "engine/render/DrawList.h"

namespace drovana {
namespace {

constexpr float kLampHeight = 16.5F;
constexpr float kLampPitch = 9;
constexpr vec2 kRig{24, 31};          // how far out the rows of lamps hang, along x and z
constexpr vec2 kSmear{0.062F, 0.17F}; // half a highlight's width and length, over its distance
constexpr Color kLampLight = Color::hex(0xFFF0D8, 0.2F);

void addHighlight(DrawList& list, float lampX, float lampZ) {
    const vec3 eye = list.eye().position;
    // A mirrored lamp hangs as far below the floor as the real one does above it, and the
    // highlight is where the line from the eye to it crosses the floor. An eye at 5.5 gives 5.5 /
    // 22, a quarter of the way to the lamp.
    const vec3 spot = withY(glm::mix(eye, vec3(lampX, 0, lampZ), eye.y / (eye.y + kLampHeight)), 0.006F);
    const float inside =
        std::min(court::kFloorHalfWidth - std::abs(spot.x), court::kFloorHalfLength - std::abs(spot.z));
    if (inside <= 0) return;

    const vec2 half = kSmear * glm::distance(eye, spot);
    const quat away = rotationFacing(withY(spot - eye, 0)) * rotationAbout(kRight, 90);
    // Fades over the last 4 units before the floor's edge, so that no highlight vanishes abruptly.
    list.addQuad({spot, away}, {-half, half},
                 kLampLight.withAlpha(kLampLight.a * glm::smoothstep(0.0F, 4.0F, inside)));
}

} // namespace

Varnish::Varnish()
    : glow{.texture = Assets::texture("arena/highlight"),
           .blend = Material::Blend::Additive,
           .layer = Material::kReflectionLayer} {}

void Varnish::draw(DrawList& list) const {
    list.beginQuads(glow, vec3(0));
    for (const float side : {-1.0F, 1.0F}) {
        for (const float lamp : {0.5F, 1.5F, 2.5F}) {
            for (const float along : {-lamp * kLampPitch, lamp * kLampPitch}) {
                addHighlight(list, side * kRig.x, along);
                addHighlight(list, along, side * kRig.y);
            }
        }
    }
}

} // namespace drovana
