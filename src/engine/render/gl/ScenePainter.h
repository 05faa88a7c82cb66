#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureCache.h"

namespace drovana::gl {

// Culls, sorts and draws a draw list.
class ScenePainter {
public:
    explicit ScenePainter(TextureCache& textures) : textures(textures) {}

    // Returns the number of triangles that it drew, and leaves depth testing and face culling off.
    int paint(const DrawList& list, const glm::mat4& worldToClip);

    // Frees the copies of meshes that are gone.
    void sweep();

private:
    struct Job {
        const DrawList::Item* item;
        const MeshBuffers* buffers;
        glm::mat4 meshToWorld{1};
        std::vector<glm::mat4> bones;
        float distance = 0;
    };

    using MeshCache = std::map<std::weak_ptr<const Mesh>, MeshBuffers, std::owner_less<>>;

    std::vector<Job> visibleJobs(const DrawList& list, const glm::mat4& worldToClip);
    const MeshBuffers& buffersOf(const DrawList::Item& item);
    void uploadQuads(const std::vector<Vertex>& corners);
    void prepare(const Job& job, const glm::mat4& worldToClip, vec3 eye);

    TextureCache& textures;
    std::map<SurfaceShader::Features, SurfaceShader> shaders;
    MeshCache meshes;
    MeshCache reflectedParts;
    MeshBuffers quads;
};

} // namespace drovana::gl
