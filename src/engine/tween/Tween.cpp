/*
 * Runs each tween as a routine that sleeps until the next tick after every step. play() turns
 * clock time into laps and laps into eased progress, then hands that to a function which sets the
 * value or passes it on. Node values are held by reference, which works because the scheduler no
 * longer resumes a routine whose owner, here the node, is gone.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

// `laps` is the elapsed time in durations.
float progressWithinLap(Tween::Loop loop, double laps) {
    // 1.25 laps give 1 - |1.25 - 1| = 0.75, on the way back.
    if (loop == Tween::Loop::PingPong) return static_cast<float>(1 - std::abs(std::fmod(laps, 2) - 1));
    return static_cast<float>(std::fmod(laps, 1));
}

Routine play(Tween tween, std::function<void(float)> show) {
    // Slightly under 1, so that rounding in the clock does not cost another tick.
    constexpr double kEnd = 1 - 1e-5;
    const auto clock = tween.inRealTime ? Time::realNow : Time::now;
    if (tween.delay > 0) co_await Wait{tween.delay, tween.inRealTime};

    const double start = clock();
    // A duration of 0 goes straight to the end value.
    while (tween.duration > 0) {
        const double laps = (clock() - start) / tween.duration;
        if (tween.loop == Tween::Loop::Once && laps >= kEnd) break;
        show(applyEase(tween.ease, progressWithinLap(tween.loop, laps)));
        co_await nextFrame();
    }
    show(1);
    if (tween.onComplete) tween.onComplete();
}

void start(Node& node, Tween tween, std::function<void(float)> show) {
    Scheduler::current().start(node, Scheduler::Kind::Tween, play(std::move(tween), std::move(show)));
}

void tweenTo(Node& node, vec3& value, vec3 target, Tween tween) {
    start(node, std::move(tween), [&value, target, origin = std::optional<vec3>()](float t) mutable {
        // Taken at the first step, since the value may still change during the delay.
        if (!origin) origin = value;
        value = glm::mix(*origin, target, t);
    });
}

void tweenFrom(Node& node, vec3& value, vec3 origin, Tween tween) {
    // The exchange puts the start value in place before any delay and makes the old value the
    // target.
    tweenTo(node, value, std::exchange(value, origin), std::move(tween));
}

} // namespace

void scaleTo(Node& node, vec3 target, Tween tween) {
    tweenTo(node, node.local.scale, target, std::move(tween));
}

void moveTo(Node& node, vec3 target, Tween tween) {
    tweenTo(node, node.local.position, target, std::move(tween));
}

void scaleFrom(Node& node, vec3 start, Tween tween) {
    tweenFrom(node, node.local.scale, start, std::move(tween));
}

void moveFrom(Node& node, vec3 start, Tween tween) {
    tweenFrom(node, node.local.position, start, std::move(tween));
}

void tweenValue(Node& node, float from, float to, Tween tween, std::function<void(float)> apply) {
    start(node, std::move(tween),
          [from, to, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); });
}

void stopTweens(Node& node) {
    Scheduler::current().stop(node, Scheduler::Kind::Tween);
}

} // namespace drovana
