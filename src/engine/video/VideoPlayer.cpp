/*
 * Ties decoding to drawing: the texture's beforeDraw hook turns the ticks since play() into
 * seconds, lets the reader decode up to there and copies the pixels out. Before play() the time
 * stays 0.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Assets.h"
#include "engine/time/Time.h"
#include "engine/video/TheoraReader.h"
#include "platform/Log.h"

namespace drovana {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::prepare() {
    if (isPrepared() || clip.empty()) return;

    auto opened = std::make_unique<TheoraReader>(Assets::path(clip));
    if (!opened->isOpen()) return Log::error("{} is not an Ogg Theora video", clip);

    reader = std::move(opened);
    picture = std::make_shared<Texture>(Texture{.size = reader->size()});
    // Others may hold the texture longer than the player lives, so the hook checks its Ref first.
    picture->beforeDraw = [self = Ref<VideoPlayer>(this)] {
        if (self) self->showPresentPicture();
    };
}

void VideoPlayer::play() {
    prepare();
    if (!startTick) startTick = Time::tick();
}

void VideoPlayer::showPresentPicture() {
    const std::int64_t ticksPlayed = startTick ? Time::tick() - *startTick : 0;
    if (!reader->advanceTo(static_cast<double>(ticksPlayed) / Time::kTicksPerSecond)) return;
    reader->copyPixels(picture->pixels);
    ++picture->revision;
}

} // namespace drovana
