#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"
#include "platform/Current.h"

namespace drovana {

// The asset folder. A name is a path within it; a picture's name leaves out ".png".
class Assets : public Current<Assets> {
public:
    // The folder "assets" beside the executable.
    Assets();

    // The full path. Throws SetupError when there is no such file.
    static std::string path(std::string_view name);

    // The same texture for the same name. Throws SetupError when there is no such picture.
    static TexturePtr texture(std::string_view name);

    // Null when there is no such picture.
    static TexturePtr findTexture(std::string_view name);

    // A whole picture, called by the last part of its name.
    static Sprite sprite(std::string_view name);

    // The pictures of a folder, in the order of their names.
    static std::vector<Sprite> spritesIn(std::string_view folder);

    // By its full name, "sounds/whistle.ogg". Throws SetupError when there is no such sound.
    static SoundClip sound(std::string_view name);

private:
    std::string folder;
    std::map<std::string, TexturePtr, std::less<>> textures;
};

} // namespace drovana
