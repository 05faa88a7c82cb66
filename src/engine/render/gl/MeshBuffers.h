#pragma once

#include <span>

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Object.h"

namespace drovana::gl {

// The graphics card's copy of a mesh, with the box that holds it.
class MeshBuffers {
public:
    MeshBuffers();

    void upload(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, GLenum usage);

    void draw(int firstIndex, int count) const;

    int indexCount() const { return uploadedIndices; }
    vec3 centre() const { return (low + high) * 0.5F; }

    // False only when the whole mesh lies outside the view.
    bool mayShow(const glm::mat4& meshToClip) const;

private:
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    int uploadedIndices = 0;
    vec3 low{0};
    vec3 high{0};
};

} // namespace drovana::gl
