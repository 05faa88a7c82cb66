#pragma once

#include <vector>

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace drovana {

// Bends a skinned mesh. Asked only when a picture is drawn, and changes nothing in the game.
class Skin : public Component {
public:
    static constexpr int kMaxBones = 24;

    // For each bone, the move from where the mesh was modelled to where it is now, in the node's space.
    virtual void boneMatrices(std::vector<glm::mat4>& matrices) const = 0;
};

// Draws a mesh at its node while it is enabled.
class Model : public Drawable {
public:
    Model(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    MaterialPtr material;
    Ref<Skin> skin; // absent for a rigid mesh

    void draw(DrawList& list) const override;
};

} // namespace drovana
