#pragma once

// What training paints on the floor and stands on it.

#include "engine/math/Math.h"

namespace drovana {

class Node;

// A lane that winds towards the basket at +z and opens at the dunk line.
struct Lane {
    float start = 0; // z
    float sway = 0;  // the x of its open end, and how far it swings to either side
    int bends = 0;
    float halfWidth = 2;

    // Its middle, from 0 at the start to 1 at the open end.
    vec3 at(float share) const;

    // Where the runner stands, and where the ball waits for him.
    vec3 runnerSpot() const { return at(0) + kForward * 1.3F; }
    vec3 ballSpot() const;
};

// Paints it, lines it with cones, and makes its edges end the attempt.
void buildLane(Node& root, const Lane& lane);

// A hidden child: a numbered disc, on which the shoot button shows.
void addShootingSpot(Node& parent, vec3 place, int number);

// The line inside which the dunk button shows.
Node& addDunkLine(Node& parent);

// An arrow that bobs with its tip at this height over the parent.
Node& addPointer(Node& parent, float height);

} // namespace drovana
