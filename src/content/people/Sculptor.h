#pragma once

#include <functional>

#include "content/people/Anatomy.h"
#include "content/people/Profile.h"
#include "engine/math/Pose.h"

namespace drovana {

// Builds a person's skinned mesh. Each shape goes on the bones, at the place and in the paint last set.
class Sculptor {
public:
    // A colour of its own, or white with a place in the kit's picture.
    struct Paint {
        Color color;
        std::function<vec2(vec3 point)> uv;
        bool isSkin = false;
    };

    // From this height up the shape follows the bone, and it eases over from the one below within `blend`.
    struct Joint {
        int bone = 0;
        float y = 0;
        float blend = 0;
    };

    // From this height up a tube has the paint.
    struct Band {
        float y;
        Paint paint;
    };

    // With `skinApart`, bare skin goes into a mesh of its own.
    explicit Sculptor(bool skinApart) : skinApart(skinApart) {}

    // On the left, shapes are mirrored.
    Sculptor& on(std::vector<Joint> bottomUp, BodySide side = BodySide::Right);
    Sculptor& on(int bone, BodySide side = BodySide::Right) { return on(std::vector<Joint>{{bone}}, side); }
    Sculptor& at(vec3 position, vec3 degrees = vec3(0));

    void tube(const Profile& profile, int sides, const Paint& paint);
    void tube(const Profile& profile, int sides, const std::vector<Band>& bottomUp);

    // A sheet of quads with (rows + 1) x (columns + 1) corners.
    void sheet(int rows, int columns, const Paint& paint,
               const std::function<Profile::Spot(int row, int column)>& corner);

    // A convex outline that is drawn on the front of a shape, `raise` above it.
    void decal(const Profile& surface, const std::vector<vec2>& outline, float raise, const Paint& paint);

    Mesh mesh;
    Mesh skinMesh;

private:
    Mesh& meshFor(const Paint& paint) { return paint.isSkin && skinApart ? skinMesh : mesh; }
    void addVertex(const Profile::Spot& spot, const Paint& paint);

    bool skinApart;
    std::vector<Joint> joints;
    BodySide side = BodySide::Right;
    Pose placement;
};

} // namespace drovana
