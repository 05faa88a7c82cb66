/*
 * Fans out the pictures of an exhibit and keeps parts of a screen floating.
 */
#include "content/screens/services/Showcase.h"

#include "engine/Assets.h"
#include "engine/tween/Tween.h"

namespace drovana {
namespace {

constexpr float kFanAngle = 14; // degrees

} // namespace

Builder addExhibit(Builder parent, const Exhibit& exhibit, float size) {
    const Builder fan = parent.stack().named("Exhibit").size(size * 1.3F, size);
    const auto addPicture = [&](const char* name, float side) {
        // side is -1, 0 or 1. At size 100 the centre picture measures 82 units, while the right
        // one measures 62, sits 33 units to the side and is turned by -14 degrees.
        const float share = side == 0 ? 0.82F : 0.62F;
        const Builder picture = fan.picture(Assets::sprite(name)).size(size * share, size * share);
        picture.at(kCentre, {side * size * 0.33F, side == 0 ? 0 : size * 0.04F});
        picture.node().local.rotation = rotationAbout(kForward, -side * kFanAngle);
    };
    // The side pictures go in first, so the centre one lies over them and stays the last child.
    // Only left is tested, so right must be set along with it.
    if (exhibit.left) {
        addPicture(exhibit.left, -1);
        addPicture(exhibit.right, 1);
        addPicture(exhibit.centre, 0);
    } else {
        fan.picture(Assets::sprite(exhibit.centre));
    }
    return fan;
}

Builder bobbing(Builder part, float height, float seconds) {
    moveTo(part.node(), kUp * height,
           {.duration = seconds, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong, .inRealTime = true});
    return part;
}

} // namespace drovana
