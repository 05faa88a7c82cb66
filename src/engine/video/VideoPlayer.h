#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drovana {

class TheoraReader;

// Plays an Ogg Theora file into a texture, in real time, and stays on its last picture. Pictures are
// decoded only when the texture is drawn.
class VideoPlayer : public Component {
public:
    std::string clip; // the path within the asset folder

    VideoPlayer();
    ~VideoPlayer() override;

    // Opens the clip at once. One that cannot be decoded is logged and leaves the player unprepared.
    void prepare();
    bool isPrepared() const { return reader != nullptr; }

    // Null until prepared.
    const TexturePtr& texture() const { return picture; }

    // Prepares first, if need be. A clip that has been started carries on.
    void play();

private:
    void showPresentPicture();

    std::unique_ptr<TheoraReader> reader;
    TexturePtr picture;
    std::optional<std::int64_t> startTick;
};

} // namespace drovana
