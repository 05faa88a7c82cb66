#pragma once

#include <string>

namespace drovana {

// An Ogg Vorbis file of the asset folder, as Assets::sound() gives it. An empty clip plays nothing.
struct SoundClip {
    std::string name; // the path within the folder
    float length = 0; // seconds

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundClip&) const = default;
};

} // namespace drovana
