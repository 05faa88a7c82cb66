/*
 * Draws a list of scene items with OpenGL. It drops meshes outside the view, sorts the rest,
 * uploads the quads into one shared buffer, then sets shader, texture and state for each job and
 * draws it. Mesh buffers are made at first use and kept from picture to picture; sweep releases
 * those whose mesh is gone, and like the drawing it needs the context to be current.
 */
#include "engine/render/gl/ScenePainter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Model.h"

namespace drovana::gl {
namespace {

constexpr int kIndicesPerQuad = 6;

bool isBlended(const Material& material) {
    return material.blend == Material::Blend::Transparent || material.blend == Material::Blend::Additive;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

glm::mat4 matrixOf(const Pose& pose) {
    return glm::scale(glm::translate(glm::mat4(1), pose.position) * glm::mat4_cast(pose.rotation),
                      pose.scale);
}

// Those that can show in the ground, when the mesh stands on it as it was modelled.
std::vector<std::uint16_t> lowTriangles(const Mesh& mesh) {
    const auto isLow = [&](std::uint16_t index) {
        return mesh.vertices[index].position.y < SurfaceShader::kReflectedHeight;
    };
    std::vector<std::uint16_t> low;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        // One low corner is enough, since part of such a triangle lies below the limit.
        if (std::any_of(first, first + 3, isLow)) low.insert(low.end(), first, first + 3);
    }
    return low;
}

// A bent mesh stays within the boxes that its bones would carry the whole of it to.
bool mayShow(const MeshBuffers& buffers, const glm::mat4& meshToClip, const std::vector<glm::mat4>& bones) {
    if (bones.empty()) return buffers.mayShow(meshToClip);
    return std::any_of(bones.begin(), bones.end(),
                       [&](const glm::mat4& bone) { return buffers.mayShow(meshToClip * bone); });
}

} // namespace

int ScenePainter::paint(const DrawList& list, const glm::mat4& worldToClip) {
    std::vector<Job> jobs = visibleJobs(list, worldToClip);

    // Solid things go from near to far, so that what they hide is never shaded.
    const auto rank = [](const Job& job) {
        const Material& material = job.item->material;
        const bool blended = isBlended(material);
        // False sorts before true, so solid things come first. Blended ones go from far to near:
        // at distances 2 and 5 they rank -2 and -5, and the one at 5 is drawn first.
        return std::tuple(blended, material.layer, blended ? -job.distance : job.distance);
    };
    // Stable, so that equal ranks keep the order of the list.
    std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return rank(a) < rank(b); });

    uploadQuads(list.quadVertices());
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two things at the same depth the later one can still show.
    glDepthFunc(GL_LEQUAL);
    // Colours must arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int indices = 0;
    for (const Job& job : jobs) {
        const DrawList::Item& item = *job.item;
        // A mesh is drawn whole from its own buffers, while a quad item is a slice of the shared
        // ones: a firstQuad of 3 starts at index 18.
        const int count = item.mesh ? job.buffers->indexCount() : item.quadCount * kIndicesPerQuad;
        prepare(job, worldToClip, list.eye().position);
        job.buffers->draw(item.firstQuad * kIndicesPerQuad, count);
        indices += count;
    }

    // A blended job may have left depth writes off, and then a later clear would not touch the
    // depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return indices / 3;
}

void ScenePainter::sweep() {
    for (MeshCache* cache : {&meshes, &reflectedParts}) {
        std::erase_if(*cache, [](const auto& entry) { return entry.first.expired(); });
    }
}

std::vector<ScenePainter::Job> ScenePainter::visibleJobs(const DrawList& list, const glm::mat4& worldToClip) {
    std::vector<Job> jobs;
    for (const DrawList::Item& item : list.items()) {
        Job job{&item, &quads};
        vec3 centre = item.pose.position;
        if (!item.mesh && item.quadCount == 0) continue;
        if (item.mesh) {
            job.buffers = &buffersOf(item);
            job.meshToWorld = matrixOf(item.pose);
            if (item.skin) item.skin->boneMatrices(job.bones);
            if (!mayShow(*job.buffers, worldToClip * job.meshToWorld, job.bones)) continue;
            // This is the centre of the unbent box, for a skinned mesh too.
            centre = item.pose.toOuter(job.buffers->centre());
        }
        job.distance = glm::distance(centre, list.eye().position);
        jobs.push_back(std::move(job));
    }
    return jobs;
}

const MeshBuffers& ScenePainter::buffersOf(const DrawList::Item& item) {
    // A mesh has separate entries for itself and for its low triangles. Only a new entry is
    // uploaded, so changes to the mesh do not reach the buffers while the entry lasts.
    const auto [entry, isNew] = (item.isReflection ? reflectedParts : meshes).try_emplace(item.mesh);
    if (isNew) {
        const Mesh& mesh = *item.mesh;
        entry->second.upload(mesh.vertices, item.isReflection ? lowTriangles(mesh) : mesh.indices,
                             GL_STATIC_DRAW);
    }
    return entry->second;
}

void ScenePainter::uploadQuads(const std::vector<Vertex>& corners) {
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < corners.size(); first += 4) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    quads.upload(corners, indices, GL_STREAM_DRAW);
}

void ScenePainter::prepare(const Job& job, const glm::mat4& worldToClip, vec3 eye) {
    const Material& material = job.item->material;
    const SurfaceShader::Features features{.lit = material.lit,
                                           .skinned = !job.bones.empty(),
                                           .textured = material.texture != nullptr,
                                           .cutout = material.blend == Material::Blend::Cutout,
                                           .reflected = job.item->isReflection};
    // A shader is built when its combination of features is first drawn, and reused from then on.
    const SurfaceShader& shader = shaders.try_emplace(features, features).first->second;
    shader.use(material, {job.meshToWorld, worldToClip, eye, job.bones});

    const auto wrap = job.item->mesh ? TextureCache::Wrap::Repeat : TextureCache::Wrap::Clamp;
    if (material.texture) textures.bind(material.texture, wrap);

    const bool isMirrored = glm::determinant(job.meshToWorld) < 0;
    // Clockwise is the front of an ordinary item. A matrix that mirrors, such as a scale of (-1,
    // 1, 1), reverses that, a reflection does so too, and both together cancel out.
    glFrontFace(isMirrored != job.item->isReflection ? GL_CCW : GL_CW);
    setEnabled(GL_CULL_FACE, !material.twoSided);
    setEnabled(GL_BLEND, isBlended(material));
    // Blended things are tested against the depth but do not write it, so they cannot hide what is
    // drawn after them.
    glDepthMask(isBlended(material) ? GL_FALSE : GL_TRUE);
}

} // namespace drovana::gl
