#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace drovana {

// The joints of a figure as its mesh was modelled. No bone is turned in that pose.
struct Skeleton {
    struct Bone {
        int parent = -1; // comes earlier in the list; only the first bone has none
        vec3 joint{0};   // in the figure's space
    };

    // A point on a bone that other code needs, and for which each figure therefore gets a node.
    struct Socket {
        std::string name;
        int bone = 0;
        vec3 offset{0}; // from the joint
    };

    std::vector<Bone> bones; // at most Skin::kMaxBones
    std::vector<Socket> sockets;
};

using SkeletonPtr = std::shared_ptr<const Skeleton>;

// A skeleton at one moment.
struct Posture {
    Posture() { turns.fill(kNoRotation); }

    vec3 root{0};                            // the first joint, in the figure's space
    std::array<quat, Skin::kMaxBones> turns; // each within the bone's parent
};

} // namespace drovana
