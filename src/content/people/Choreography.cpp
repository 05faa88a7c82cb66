/*
 * Bakes stances into clips by sampling them once a tick and keeping the posture of each sample. A
 * Choreography gets its stances by interpolating between key poses, channel by channel, and adding
 * the lift of its jumps. bakeLoop asks a formula for them instead, once through for each pace.
 * Both go through record, so their frames are spaced alike.
 */
#include "content/people/Choreography.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/time/Time.h"

namespace drovana {
namespace {

using Key = Choreography::Key;

// A stance is nothing but floats, and each of them follows a curve of its own.
using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

Channels channelsOf(const Stance& stance) {
    Channels channels;
    std::memcpy(channels.data(), &stance, sizeof channels);
    return channels;
}

// Per second. Zero at the clip's ends and wherever a channel turns round or rests.
Channels slopesAt(const std::vector<Key>& keys, std::size_t index) {
    Channels slopes{};
    if (index == 0 || index + 1 == keys.size()) return slopes;
    const Channels before = channelsOf(keys[index - 1].stance);
    const Channels here = channelsOf(keys[index].stance);
    const Channels after = channelsOf(keys[index + 1].stance);
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float in = (here[i] - before[i]) / (keys[index].time - keys[index - 1].time);
        const float out = (after[i] - here[i]) / (keys[index + 1].time - keys[index].time);
        // The harmonic mean keeps near the gentler slope: 1 and 3 give 1.5, not 2. It stays below
        // twice the smaller one, which keeps the curve from overshooting.
        if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
    }
    return slopes;
}

// Needs at least two keys, with times that rise. A time at the last key still uses the last pair,
// so the clip ends on its final pose.
Stance interpolate(const std::vector<Key>& keys, float time) {
    std::size_t index = 0;
    while (index + 2 < keys.size() && keys[index + 1].time <= time) ++index;
    const float span = keys[index + 1].time - keys[index].time;
    const float t = (time - keys[index].time) / span;

    Channels values = channelsOf(keys[index].stance);
    const Channels next = channelsOf(keys[index + 1].stance);
    const Channels leaving = slopesAt(keys, index);
    const Channels arriving = slopesAt(keys, index + 1);
    // The slopes are per second, so span scales them to a t that runs from 0 to 1.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] += (next[i] - values[i]) * t * t * (3 - 2 * t) +
                     span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
    }
    Stance stance;
    std::memcpy(static_cast<void*>(&stance), values.data(), sizeof values);
    return stance;
}

Clip::Take record(float length, float pace, const std::function<Stance(float time)>& stanceAt) {
    const float steps = std::round(length * Time::kTicksPerSecond);
    Clip::Take take{pace};
    // Both ends are sampled, so n ticks give n + 1 frames.
    for (int frame = 0; frame <= static_cast<int>(steps); ++frame) {
        take.frames.push_back(stanceAt(length * static_cast<float>(frame) / steps).posture());
    }
    return take;
}

} // namespace

// From 0.2 to 0.8 seconds with a height of 0.8, the lift is 0.6 at 0.35 and 0.8 at 0.5. Outside
// the jump the product is negative and becomes 0.
float Jump::liftAt(float time) const {
    const float t = (time - takeOff) / (landing - takeOff);
    return std::max(0.0F, 4 * height * t * (1 - t));
}

ClipPtr Choreography::bake() const {
    const float length = keys.back().time;
    Clip::Take take = record(length, 0, [this](float time) {
        Stance stance = interpolate(keys, time);
        for (const Jump& jump : jumps) stance.lift += jump.liftAt(time);
        return stance;
    });
    return std::make_shared<Clip>(Clip{name, length, loops, {std::move(take)}, cues});
}

ClipPtr bakeLoop(std::string name, float length, const std::vector<float>& paces,
                 const std::function<Stance(float time, float pace)>& stanceAt) {
    Clip clip{std::move(name), length, true};
    for (const float pace : paces) {
        clip.takes.push_back(record(length, pace, [&](float time) { return stanceAt(time, pace); }));
    }
    return std::make_shared<Clip>(std::move(clip));
}

float wave(float cycles) {
    return std::sin(2 * std::numbers::pi_v<float> * cycles);
}

} // namespace drovana
