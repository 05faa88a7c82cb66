/*
 * Draws one flat disc, faded in its vertex colours and shared by the blob shadows, scaled and
 * tinted for each node.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace drovana {
namespace {

constexpr float kLift = 0.01F;   // keeps it clear of the ground
constexpr float kSpread = 0.16F; // growth for each unit of height
constexpr Color kShade = Color::hex(0x140A10);

MeshPtr buildBlob() {
    MeshBuilder blob;
    blob.lathe({{1.25F, 0}, {0.85F, 0}, {0.4F, 0}, {0, 0}}, 12);
    for (Vertex& vertex : blob.vertices()) {
        // Opaque up to 0.1 from the middle and clear at the rim, 1.25 out. The rings between give
        // the fade its curve.
        vertex.color.a = 1 - glm::smoothstep(0.1F, 1.25F, glm::length(vertex.position));
    }
    return blob.build();
}

} // namespace

void BlobShadow::draw(DrawList& list) const {
    static const MeshPtr kBlob = buildBlob();

    if (const auto* model = node().get<Model>(); model && !model->isEnabled()) return;

    const vec3 position = node().position();
    // At a height of 5 the growth is 1.8, so a radius of 0.55 becomes 0.99 and a strength of 0.55
    // falls to about 0.31. Below the ground it stays 1.
    const float growth = 1 + kSpread * std::max(position.y, 0.0F);
    const Material material{.color = kShade.withAlpha(strength / growth),
                            .blend = Material::Blend::Transparent,
                            .lit = false,
                            .layer = Material::kShadowLayer};
    list.addMesh(kBlob, material, {withY(position, kLift), kNoRotation, vec3(radius * growth)});
}

} // namespace drovana
