/*
 * Records meshes and loose quads as a flat list of items without drawing them. All quads share one
 * vertex array, and an item marks its own stretch of it by first quad and count. beginQuads() must
 * therefore come before addQuad(), with no addMesh() between them, since addQuad() counts towards
 * the last item.
 */
#include "engine/render/DrawList.h"

namespace drovana {

void DrawList::addMesh(MeshPtr mesh, const Material& material, const Pose& pose, const Skin* skin) {
    allItems.push_back({.material = material, .pose = pose, .mesh = std::move(mesh), .skin = skin});
    if (material.reflection <= 0) return;

    // Copied out before the push, which may reallocate the list. A colour alpha of 0.8 with a
    // reflection of 0.5 gives an image of alpha 0.4.
    Item image = allItems.back();
    image.isReflection = true;
    image.material.color.a *= material.reflection;
    image.material.blend = Material::Blend::Transparent;
    image.material.layer = Material::kReflectionLayer;
    allItems.push_back(std::move(image));
}

void DrawList::beginQuads(const Material& material, vec3 place) {
    // Four vertices make a quad, so 8 stored ones start the run at quad 2.
    Item& run = allItems.emplace_back(
        Item{.material = material, .pose = {place}, .firstQuad = static_cast<int>(corners.size() / 4)});
    run.material.lit = false;
    run.material.twoSided = true;
}

void DrawList::addQuad(const Corners& quad, Color color, const Rect& area) {
    const std::array<vec2, 4> uvs{area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    for (std::size_t i = 0; i < 4; ++i)
        corners.push_back({.position = quad[i], .uv = uvs[i], .color = color});
    ++allItems.back().quadCount;
}

void DrawList::addQuad(const Pose& pose, const Rect& rect, Color color, const Rect& area) {
    const auto at = [&](float x, float y) { return pose.toOuter({x, y, 0}); };
    addQuad({at(rect.min.x, rect.min.y), at(rect.min.x, rect.max.y), at(rect.max.x, rect.max.y),
             at(rect.max.x, rect.min.y)},
            color, area);
}

} // namespace drovana
