/*
 * Turns a widget's panel, picture and scroll bar into UiMesh shapes, in that order, so that later
 * ones lie over earlier ones. Each helper calls begin before it adds anything, because the mesh
 * still holds the placement and texture of the call before. Rectangles stay in units, but those of
 * panels and pictures are first moved to whole pixels.
 */
#include "engine/render/UiShapes.h"

#include <algorithm>

#include "engine/render/UiMesh.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace drovana {
namespace {

constexpr float kShadowDrop = 0.35F; // of the shadow's size
constexpr Color kLipShade{0.62F, 0.56F, 0.62F, 1};
constexpr float kScrollBarWidth = 5; // units

// On whole pixels, so that level and upright edges are sharp.
Rect snapped(const Rect& rect, const Affine& toPixels) {
    // A turned or sheared widget has no level and upright edges to sharpen.
    if (toPixels.x.y != 0 || toPixels.y.x != 0) return rect;
    // Rounds in pixels and goes back to units, since the mesh applies toPixels itself.
    const auto snap = [&](vec2 point) { return toPixels.undo(glm::round(toPixels(point))); };
    return {snap(rect.min), snap(rect.max)};
}

void addShadow(UiMesh& mesh, RoundedBox box, const PanelStyle& style) {
    const float size = style.shadowSize;
    box.rect = Rect::at(box.rect.min + vec2(0, size * kShadowDrop), box.rect.size());
    // A size of 20 puts the stops from 14 units inside the edge to 20 outside, with the peak 7
    // inside. The middle stays open.
    mesh.band(box,
              {{-0.7F * size, 0},
               {-0.35F * size, 1},
               {0, 0.62F},
               {0.35F * size, 0.26F},
               {0.7F * size, 0.07F},
               {size, 0}},
              style.shadowColor);
}

void addPanel(UiMesh& mesh, const Placement& placement, const PanelStyle& style) {
    RoundedBox box{snapped(placement.rect, placement.toPixels), style.radius, style.slant};
    mesh.begin(placement);
    if (style.shadowSize > 0) addShadow(mesh, box, style);
    if (style.lip > 0) {
        mesh.fill(box, style.bottom * kLipShade);
        // Y grows downwards, so the face ends above the darker copy and leaves a strip of it
        // showing. Gradient and border follow the shorter face.
        box.rect.max.y -= style.lip;
    }
    if (style.top.a > 0 || style.bottom.a > 0) {
        mesh.fill(box, [&](vec2 point) {
            const vec2 share = (point - box.rect.min) / box.rect.size();
            return UiMesh::Sample{style.top.mixedWith(style.bottom, style.sideways ? share.x : share.y)};
        });
    }
    if (style.borderWidth > 0) mesh.stroke(box, style.borderWidth, style.borderColor);
}

// Where the whole sprite would lie, which for Cover is beyond the room.
Rect spriteRect(const Picture& picture, const Rect& room) {
    if (picture.fit != Picture::Fit::Inside && picture.fit != Picture::Fit::Cover) return room;
    // A 100 by 100 sprite in a 200 by 100 room has ratios 2 and 1: Inside takes 1 and shows all of
    // it, Cover takes 2 and overhangs by 50 above and below.
    const vec2 ratio = room.size() / picture.sprite.size();
    const float scale =
        picture.fit == Picture::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const vec2 size = picture.sprite.size() * scale;
    return Rect::at(room.centre() - size / 2.0F, size);
}

void addPicture(UiMesh& mesh, const Placement& placement, const Picture& picture) {
    const bool isSolid = picture.fit == Picture::Fit::Solid;
    if (!isSolid && picture.sprite.size().x <= 0) return;

    const Rect room = snapped(placement.widget->padding.inside(placement.rect), placement.toPixels);
    const Rect whole = spriteRect(picture, room);
    RoundedBox box{whole.intersection(room), picture.radius};
    // Only the box is narrowed, not whole, so a partial fill cuts the picture off at the right
    // instead of squeezing it.
    box.rect.max.x = box.rect.min.x + box.rect.size().x * std::clamp(picture.fill, 0.0F, 1.0F);

    mesh.begin(placement, isSolid ? nullptr : picture.sprite.texture);
    mesh.fill(box, [&](vec2 point) {
        // Texture coordinates grow upwards and the widget's downwards, hence 1 - share.y. Solid
        // stays at zero, on the atlas's white corner.
        const Rect& area = picture.sprite.area;
        const vec2 share = (point - whole.min) / whole.size();
        return UiMesh::Sample{picture.color,
                              isSolid ? vec2(0) : area.min + area.size() * vec2(share.x, 1 - share.y)};
    });
}

// Along the right or the bottom edge.
void addScrollBar(UiMesh& mesh, const Placement& placement, const ScrollView& view) {
    const int axis = view.axis;
    Rect track = placement.rect;
    track.min[1 - axis] = track.max[1 - axis] - kScrollBarWidth;

    const float length = track.size()[axis];
    // A length of 200 with a range of 300 gives 0.4: the thumb is 80 long, and at position 300 it
    // covers 120 to 200.
    const float shown = length / (length + view.range());
    Rect thumb = track;
    thumb.min[axis] += view.position() * shown;
    thumb.max[axis] = thumb.min[axis] + length * shown;

    mesh.begin(placement);
    mesh.fill({track, kScrollBarWidth}, Color{}.withAlpha(0.1F));
    mesh.fill({thumb, kScrollBarWidth}, Color{}.withAlpha(0.5F));
}

} // namespace

void addShapes(UiMesh& mesh, const Placement& placement) {
    const Node& node = *placement.node;
    if (const auto* panel = node.get<Panel>(); panel && panel->isEnabled())
        addPanel(mesh, placement, panel->style);
    if (const auto* picture = node.get<Picture>(); picture && picture->isEnabled())
        addPicture(mesh, placement, *picture);
    if (const auto* view = node.get<ScrollView>(); view && view->range() > 0)
        addScrollBar(mesh, placement, *view);
}

} // namespace drovana
