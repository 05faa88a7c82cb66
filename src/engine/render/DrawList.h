#pragma once

#include <array>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace drovana {

class Skin;

// What the scene's drawables ask to have drawn in one picture.
class DrawList {
public:
    // Bottom left, top left, top right and bottom right, as seen from the front.
    using Corners = std::array<vec3, 4>;

    // A mesh, or else a run of loose quads.
    struct Item {
        Material material;
        Pose pose; // for quads, only the place that they are sorted by
        MeshPtr mesh;
        const Skin* skin = nullptr;
        bool isReflection = false;
        int firstQuad = 0;
        int quadCount = 0;
    };

    explicit DrawList(const Pose& eye) : eyePose(eye) {}

    const Pose& eye() const { return eyePose; }

    void addMesh(MeshPtr mesh, const Material& material, const Pose& pose, const Skin* skin = nullptr);

    // Starts a run of unlit, two-sided quads, which lie about `place`.
    void beginQuads(const Material& material, vec3 place);

    // The quad's corners are in world space, and `area` is the part of the texture that it shows.
    void addQuad(const Corners& quad, Color color, const Rect& area = {{0, 0}, {1, 1}});

    // A rectangle in the xy plane of a pose, which reads from the -z side.
    void addQuad(const Pose& pose, const Rect& rect, Color color, const Rect& area = {{0, 0}, {1, 1}});

    const std::vector<Item>& items() const { return allItems; }
    const std::vector<Vertex>& quadVertices() const { return corners; }

private:
    Pose eyePose;
    std::vector<Item> allItems;
    std::vector<Vertex> corners;
};

} // namespace drovana
