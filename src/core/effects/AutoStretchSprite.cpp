/*
 * Works out the camera's view in world units and divides it by the sprite's size to get the node's
 * scale. Without a sprite or a main camera the scale stays as it was.
 */
#include "core/effects/AutoStretchSprite.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteModel.h"
#include "engine/scene/Node.h"

namespace drovana {

void AutoStretchSprite::stretch() {
    const auto* model = node().get<SpriteModel>();
    const Camera* camera = Camera::main();
    if (!model || !model->sprite || !camera) return;

    const vec2 screen = Input::stage().size();
    // orthographicSize is half the view's height: a size of 5 on a 1920 by 1080 screen gives about
    // 17.8 by 10.
    const vec2 view = screen * (2 * camera->orthographicSize / screen.y); // world units
    const vec2 size = model->size();
    vec2 scale = view / size;
    if (KeepAspectRatio && scale.x > scale.y) {
        scale.y = scale.x * size.y / size.x;
    } else if (KeepAspectRatio) {
        scale.x = scale.y * size.x / size.y;
    }
    node().local.scale = vec3(scale, 1);
}

} // namespace drovana
