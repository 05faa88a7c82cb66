/*
 * Keeps a mesh's vertices and indices in GL buffers and its bounding box in members. The
 * constructor records the vertex layout once; upload replaces the contents and measures the box,
 * which centre and mayShow then read, so they mean nothing before it.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <cstddef>

namespace drovana::gl {
namespace {

void describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
    // GL_FALSE passes the bone bytes on as whole numbers, not as fractions of 255.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, GL_FALSE, sizeof(Vertex), bufferOffset(offset));
}

} // namespace

MeshBuffers::MeshBuffers() {
    glBindVertexArray(layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, so upload binds
    // only the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(3, 4, GL_FLOAT, offsetof(Vertex, color));
    describe(4, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, bones));
    describe(5, 1, GL_FLOAT, offsetof(Vertex, secondBoneWeight));
}

void MeshBuffers::upload(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                         GLenum usage) {
    glBindVertexArray(layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);

    uploadedIndices = static_cast<int>(indices.size());
    low = high = vertices.empty() ? vec3(0) : vertices.front().position;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
}

void MeshBuffers::draw(int firstIndex, int count) const {
    glBindVertexArray(layout.id());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, bufferOffset(firstIndex * sizeof(std::uint16_t)));
}

bool MeshBuffers::mayShow(const glm::mat4& meshToClip) const {
    const glm::mat4 rows = glm::transpose(meshToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps x, y and z between -w and w, which makes two planes for each axis.
        for (const vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Adding the box's extent along the plane's normal tests its farthest corner. With an
            // identity matrix, a box from x = -3 to -2 gives -2.5 + 1 + 0.5 = -1 at the left plane
            // and is outside.
            const float reach = glm::dot(glm::abs(vec3(plane)), high - centre());
            if (glm::dot(plane, vec4(centre(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

} // namespace drovana::gl
