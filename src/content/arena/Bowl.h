#pragma once

#include "engine/math/Math.h"

namespace drovana {

class MeshBuilder;

// The plan that the boards, the stands and the walls follow: the floor's edge with its corners cut, and
// rings at any depth outside that.
namespace bowl {

constexpr int kSides = 8; // numbered clockwise from above
constexpr int kFarSide = 0;
constexpr int kNearSide = 4; // where the match camera hangs

// The near side and the corners beside it.
constexpr bool isNear(int side) {
    return side >= kNearSide - 1 && side <= kNearSide + 1;
}

// A ring around the floor.
struct Level {
    float depth = 0; // from the floor's edge outwards
    float height = 0;
};

float length(int side, float depth);

// `along` is the distance to the right of the side's middle, as seen from the court.
vec3 point(int side, float along, Level level);

// A quad between two levels, from `along.x` to `along.y`. Like all of the bowl it has only the face that
// looks at the court, so that it never hides the court from a camera outside.
void addPanel(MeshBuilder& mesh, int side, vec2 along, Level from, Level to);

// The same from corner to corner, leaving out `gap` units in the middle.
void addBand(MeshBuilder& mesh, int side, Level from, Level to, float gap = 0);

// Bands all the way round, on which a picture repeats a whole number of times, about every `repeat` units.
void addPictureRing(MeshBuilder& mesh, Level from, Level to, float repeat);

} // namespace bowl
} // namespace drovana
