#pragma once

#include <map>

#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Object.h"

namespace drovana::gl {

// The graphics card's copies of textures. They hold premultiplied alpha, so that edges filter cleanly: blend
// them with GL_ONE, GL_ONE_MINUS_SRC_ALPHA.
class TextureCache {
public:
    enum class Wrap { Repeat, Clamp };

    explicit TextureCache(Quality quality);

    // Uploads it if it is new or has changed. Null stands for plain white.
    void bind(const TexturePtr& texture, Wrap wrap);

    // Call after each picture: frees the copies of textures that are gone or have long been unused.
    void sweep();

    void clear() { copies.clear(); }

private:
    struct Copy {
        TextureObject object;
        int revision = 0;
        int idlePictures = 0;
    };

    void upload(const Texture& texture) const;

    Quality quality;
    bool isAnisotropic;
    TexturePtr white;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

} // namespace drovana::gl
