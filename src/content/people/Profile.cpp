/*
 * Turns a stack of cross-sections into points and normals on a smooth surface. A height is first
 * placed between two sections, then the point and normal of each are worked out for the angle and
 * blended. seenAt() goes the other way, from a flat front or back view to an angle, and leaves the
 * rest to around().
 */
#include "content/people/Profile.h"

#include <algorithm>
#include <cmath>

namespace drovana {
namespace {

float signedPower(float value, float exponent) {
    return std::abs(value) < 1e-5F ? 0 : std::copysign(std::pow(std::abs(value), exponent), value);
}

struct Between {
    std::size_t below;
    float share; // of the section above
};

// Heights outside the shape are held at its ends. With sections at 0, 1 and 2, a height of 1 gives
// section 1 with share 0, and 2 gives section 1 with share 1. There must be at least two sections,
// and the last two must differ in height.
Between locate(const std::vector<Profile::Section>& sections, float y) {
    std::size_t below = 0;
    while (below + 2 < sections.size() && sections[below + 1].y <= y) ++below;
    return {below,
            std::clamp((y - sections[below].y) / (sections[below + 1].y - sections[below].y), 0.0F, 1.0F)};
}

} // namespace

Profile Profile::ellipsoid(vec3 radii, int bands) {
    Profile profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = glm::radians(180.0F * static_cast<float>(i) / static_cast<float>(bands));
        // The sine of 180 degrees can come out just below zero in floats.
        const float girth = std::max(0.0F, std::sin(latitude));
        profile.sections.push_back({-radii.y * std::cos(latitude), radii.x * girth, radii.z * girth});
    }
    return profile;
}

Profile::Spot Profile::around(float y, float angle) const {
    const vec2 circle{std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
    // With a squareness of 4, both coordinates at 45 degrees grow from 0.707 to 0.841, towards the
    // corner.
    const vec2 outline{signedPower(circle.x, 2 / squareness), signedPower(circle.y, 2 / squareness)};
    const vec2 facing{signedPower(circle.x, 2 - 2 / squareness), signedPower(circle.y, 2 - 2 / squareness)};
    const auto point = [&](std::size_t index) {
        const Section& s = sections[index];
        return vec3(s.outward + s.width * outline.x, s.y, s.forward + s.depth * outline.y);
    };
    const auto normal = [&](std::size_t index) {
        constexpr float kPole = 1e-4F;
        const Section& s = sections[index];
        // A section shrunk to a point has no sideways direction, so its normal goes straight down
        // at the bottom and straight up elsewhere.
        if (s.width < kPole) return index == 0 ? -kUp : kUp;
        const vec3 level = glm::normalize(vec3(facing.x * s.depth, 0, facing.y * s.width));
        const vec3 rise = directionOf(point(std::min(index + 1, sections.size() - 1)) - point(index)) +
                          directionOf(point(index) - point(index == 0 ? 0 : index - 1));
        // This is at right angles to the rise, so it tips downwards where the shape widens towards
        // the top.
        return glm::normalize(level * rise.y - kUp * glm::dot(rise, level));
    };
    const auto [below, share] = locate(sections, y);
    return {glm::mix(point(below), point(below + 1), share),
            glm::normalize(glm::mix(normal(below), normal(below + 1), share))};
}

Profile::Spot Profile::seenAt(vec2 point, float facing) const {
    const auto [below, share] = locate(sections, point.y);
    const float width = glm::mix(sections[below].width, sections[below + 1].width, share);
    // Undoes the power that around() applies. Points beyond the edge are held at the edge, and the
    // width here must not be zero.
    const float sine = signedPower(std::clamp(point.x / width, -1.0F, 1.0F), squareness / 2);
    const float angle = glm::degrees(std::asin(sine));
    return around(point.y, facing > 0 ? angle : 180 + angle);
}

Profile Profile::slimmed(float factor) const {
    Profile result = *this;
    for (Section& section : result.sections) {
        section.width *= factor;
        section.depth *= factor;
    }
    return result;
}

} // namespace drovana
