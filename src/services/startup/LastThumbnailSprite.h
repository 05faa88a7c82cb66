#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drovana {

// Clears the sprite of its node after a while, and later shows a blank thumbnail in the screen's shape.
class LastThumbnailSprite : public Component {
public:
    int thumbnailWidth = 128; // pixels

private:
    void onCreate() override;

    Routine showThumbnail(TexturePtr thumbnail);
};

} // namespace drovana
