/*
 * Builds the interface's vertices and indices. A begin call sets the placement that scales, dims
 * and fades the shapes after it, so it must come first. Rounded shapes consist of closed outlines,
 * each with its own distance from the box and its own opacity; joining two gives a ring that fades
 * between them, which smooths edges and draws shadows. Points stay in units until addVertex turns
 * them into pixels.
 */
#include "engine/render/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drovana {
namespace {

constexpr Color kDimmedTone = Color::hex(0x1B2547);
constexpr float kDimming = 0.66F;

float cornerRadius(const RoundedBox& box) {
    return std::min({box.radius, box.rect.size().x / 2, box.rect.size().y / 2});
}

// Enough that no chord strays from its arc by more than about a fifth of a pixel.
int segmentsPerCorner(float radiusInPixels) {
    // A radius of 16 pixels gives 1.25 * 4 = 5 segments.
    return std::clamp(static_cast<int>(std::ceil(1.25F * std::sqrt(radiusInPixels))), 2, 24);
}

UiMesh::Paint plain(Color color) {
    return [color](vec2) { return UiMesh::Sample{color}; };
}

} // namespace

void UiMesh::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void UiMesh::begin(const Placement& placement, const TexturePtr& texture) {
    current = placement;
    // The determinant scales areas, so its root scales lengths: at 2 pixels per unit it is 4, and
    // half a pixel is 0.25 units.
    halfPixel = 0.5F / std::sqrt(std::abs(placement.toPixels.determinant()));
    // Placements can share a batch, because their scale, dimming and opacity are already worked
    // into the vertices.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != placement.clip)
        batches.push_back({texture, placement.clip, indices.size()});
}

void UiMesh::fill(const RoundedBox& box, const Paint& paint) {
    if (box.rect.isEmpty()) return;
    const std::uint32_t inner = addOutline(box, {-halfPixel, 1}, paint);
    const std::uint32_t outer = addOutline(box, {halfPixel, 0}, paint);
    joinOutlines(inner, outer);

    // Level strips, because a fan's long slivers are slow to rasterise.
    for (std::uint32_t left = inner, right = outer - 1; left + 2 < right; ++left, --right)
        indices.insert(indices.end(), {left, left + 1, right, right, left + 1, right - 1});
}

void UiMesh::fill(const RoundedBox& box, Color color) {
    fill(box, plain(color));
}

void UiMesh::stroke(const RoundedBox& box, float width, Color color) {
    // At least one pixel wide, so that the two middle stops never change places.
    const float inside = -std::max(width, 2 * halfPixel);
    band(box, {{inside - halfPixel, 0}, {inside + halfPixel, 1}, {-halfPixel, 1}, {halfPixel, 0}}, color);
}

void UiMesh::band(const RoundedBox& box, const std::vector<Stop>& stops, Color color) {
    if (box.rect.isEmpty()) return;
    const Paint paint = plain(color);
    std::uint32_t inner = addOutline(box, stops.front(), paint);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const std::uint32_t outer = addOutline(box, stops[i], paint);
        joinOutlines(inner, outer);
        inner = outer;
    }
}

void UiMesh::quad(const Rect& rect, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)})
        addVertex(rect.min + rect.size() * corner, {color, uv.min + uv.size() * corner}, 1);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// From the top down the left side and up the right. All outlines of one box have as many points.
std::uint32_t UiMesh::addOutline(const RoundedBox& box, Stop stop, const Paint& paint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Taken from the box and not from the stop, or joinOutlines could not pair the points.
    const int segments = segmentsPerCorner(cornerRadius(box) / (2 * halfPixel));
    const float radius = std::max(0.0F, cornerRadius(box) + stop.distance);
    // The arcs keep their centres while the radius lasts: a 100 by 40 box with radius 10 has a
    // reach of (40, 10) at distances -1 and 1 alike. Further in, the reach shrinks instead.
    const vec2 reach = glm::max(box.rect.size() / 2.0F + stop.distance - radius, 0.0F);

    float startAngle = 0;
    for (const vec2 corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(1, -1)}) {
        for (int i = 0; i <= segments; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = startAngle + share * std::numbers::pi_v<float> / 2;
            const vec2 offset = corner * reach - radius * vec2(std::sin(angle), std::cos(angle));
            const vec2 point = box.rect.centre() + offset;
            // The paint gets the upright point, so that a gradient or picture leans with the box.
            // A positive slant moves the top to the right.
            addVertex(point - vec2(offset.y * box.slant, 0), paint(point), stop.opacity);
        }
        startAngle += std::numbers::pi_v<float> / 2;
    }
    return first;
}

void UiMesh::joinOutlines(std::uint32_t inner, std::uint32_t outer) {
    // Holds only if outer was added straight after inner.
    const std::uint32_t count = outer - inner;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        indices.insert(indices.end(),
                       {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
    }
}

void UiMesh::addVertex(vec2 point, const Sample& sample, float opacity) {
    const Color color = current.dimmed ? sample.color.mixedWith(kDimmedTone, kDimming) : sample.color;
    // Dimming leaves alpha alone. The channels are multiplied by it below, so full red at alpha
    // 0.5 is stored as 128, 0, 0, 128.
    const float alpha = sample.color.a * opacity * current.opacity;
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
    };
    vertices.push_back({current.toPixels(point),
                        sample.uv,
                        {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)}});
}

} // namespace drovana
