/*
 * Prepares a blank texture at creation and hands it to a routine, which empties the node's sprite
 * and later puts the texture there.
 */
#include "services/startup/LastThumbnailSprite.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/SpriteModel.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr float kClearAfter = 5; // seconds
// Counted from the clearing, so the blank appears 11 seconds after creation.
constexpr float kShowAfter = 6;  // seconds more
constexpr std::size_t kChannels = 4;

} // namespace

void LastThumbnailSprite::onCreate() {
    // Keeps the screen's proportions: at 1080 by 2400, a width of 128 gives 2400 / 1080 * 128 =
    // 284.4, rounded to 284.
    const vec2 screen = Input::screenSize();
    const auto height =
        static_cast<int>(std::lrint(screen.y / screen.x * static_cast<float>(thumbnailWidth)));
    auto blank = std::make_shared<Texture>(Texture{.size = {thumbnailWidth, height}});
    blank->pixels.resize(kChannels * thumbnailWidth * height);
    run(showThumbnail(std::move(blank)));
}

Routine LastThumbnailSprite::showThumbnail(TexturePtr thumbnail) {
    const Ref<SpriteModel> model = node().get<SpriteModel>();
    co_await seconds(kClearAfter);
    Log::error("The last thumbnail is cleared");
    model->sprite = {};
    co_await seconds(kShowAfter);
    Log::error("The last thumbnail is blank");
    model->sprite = {.texture = thumbnail};
    model->pivot = vec2(0);
}

} // namespace drovana
