/*
 * Queues the sprite as one transparent quad, sized in world units and shifted so that its pivot
 * lands on the node.
 */
#include "engine/render/SpriteModel.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace drovana {

void SpriteModel::draw(DrawList& list) const {
    if (!sprite) return;
    const Pose pose = node().pose();
    list.beginQuads({.texture = sprite.texture, .blend = Material::Blend::Transparent, .layer = layer},
                    pose.position);
    list.addQuad(pose, Rect::at(-pivot * size(), size()), color, sprite.area);
}

} // namespace drovana
