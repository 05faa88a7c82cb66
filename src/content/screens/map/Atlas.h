#pragma once

// Where things are on the drawings in art/pictures/map, whose views these numbers repeat. Places are in
// degrees of longitude and latitude.

#include <string_view>

#include "engine/math/Math.h"

namespace drovana::atlas {

// The part of the earth that a picture shows.
struct View {
    vec2 northWest;
    vec2 span;

    // From (0, 0) at the picture's top left to (1, 1).
    vec2 fractionOf(vec2 place) const { return (place - northWest) * vec2(1, -1) / span; }
};

inline constexpr View kWorld{{-180, 86}, {375, 146}};

vec2 placeOf(std::string_view country);

// Where a country's pin stands on its continent's close-up, in fractions. The teams that play on another
// continent than their own are in the inset.
vec2 onCloseUp(std::string_view continent, std::string_view country);

} // namespace drovana::atlas
