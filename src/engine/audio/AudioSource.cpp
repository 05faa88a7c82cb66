/*
 * Starts and stops sounds through the Mixer, but works out from the clips' lengths when they end.
 * The clip and the one-shots have separate end ticks, so play() resets only its own, and
 * isPlaying() goes by the later one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

std::int64_t endOf(const SoundClip& clip) {
    // Rounded up, so a part of a tick counts as a whole one: 25.5 ticks become 26.
    return Time::tick() + static_cast<std::int64_t>(std::ceil(clip.length * Time::kTicksPerSecond));
}

bool canPlay(const AudioSource& source, const SoundClip& clip) {
    return clip && source.isEnabled() && source.node().isActive();
}

} // namespace

void AudioSource::play() {
    // Cleared before the check, so a play() that is refused still ends the old clip.
    clipEnd = 0;
    Mixer::current().stop(*this, Mixer::Role::Clip);
    if (!canPlay(*this, clip)) return;

    clipEnd = loops ? std::numeric_limits<std::int64_t>::max() : endOf(clip);
    Mixer::current().play(*this, Mixer::Role::Clip, clip);
}

void AudioSource::playOnce(const SoundClip& other) {
    if (!canPlay(*this, other)) return;

    oneShotEnd = std::max(oneShotEnd, endOf(other));
    Mixer::current().play(*this, Mixer::Role::OneShot, other);
}

void AudioSource::stop() {
    clipEnd = 0;
    oneShotEnd = 0;
    Mixer::current().stop(*this, Mixer::Role::Clip);
    Mixer::current().stop(*this, Mixer::Role::OneShot);
}

bool AudioSource::isPlaying() const {
    return Time::tick() < std::max(clipEnd, oneShotEnd);
}

} // namespace drovana
