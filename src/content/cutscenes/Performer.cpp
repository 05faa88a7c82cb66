/*
 * Plays a list of timed steps on one figure. The building calls only append steps, each filling in
 * what it isn't given from the step before. Each frame then advances the clock, begins the steps
 * that are due, and moves and turns the figure towards the latest one.
 */
#include "content/cutscenes/Performer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr float kFade = 0.18F;      // seconds
constexpr float kTurnResponse = 10; // per second

} // namespace

Performer::Performer(ClipPlayer& clips, vec2 place, float heading) : clips(clips) {
    // This cut at time 0 gives the later calls a steps.back() to read, and perform() a begun step
    // to index.
    cutTo(0, place, heading, {});
}

Performer& Performer::play(float time, std::string clip) {
    return play(time, std::move(clip), steps.back().heading);
}

Performer& Performer::play(float time, std::string clip, float heading) {
    steps.push_back({time, time, steps.back().place, heading, std::move(clip)});
    return *this;
}

Performer& Performer::travel(float time, float arrival, vec2 place, std::string clip) {
    const vec2 way = place - steps.back().place;
    // x comes first because headings are measured from +z: a way of (3, 0) gives 90 degrees.
    steps.push_back({time, arrival, place, glm::degrees(std::atan2(way.x, way.y)), std::move(clip)});
    return *this;
}

Performer& Performer::drift(float time, float arrival, vec2 place) {
    steps.push_back({time, arrival, place, steps.back().heading});
    return *this;
}

Performer& Performer::cutTo(float time, vec2 place, float heading, std::string clip) {
    steps.push_back({time, time, place, heading, std::move(clip), true});
    return *this;
}

void Performer::onFrame() {
    clock += Time::delta();
    perform();
}

void Performer::perform() {
    while (begun < steps.size() && steps[begun].start <= clock) begin(steps[begun++]);

    const Step& step = steps[begun - 1];
    // A step that arrives at its own start is complete at once, so the division never meets a zero
    // length.
    const float progress = clock < step.arrival ? (clock - step.start) / (step.arrival - step.start) : 1;
    const vec2 place = glm::mix(departure, step.place, progress);
    Pose& pose = node().local;
    pose.position = {place.x, 0, place.y};
    // Closes a share of the remaining turn: 20% in a frame of 0.02 s, all of it from 0.1 s up.
    pose.rotation = glm::slerp(pose.rotation, rotationAbout(kUp, step.heading),
                               std::min(1.0F, kTurnResponse * Time::delta()));
}

void Performer::begin(const Step& step) {
    Pose& pose = node().local;
    if (step.isCut) pose = {{step.place.x, 0, step.place.y}, rotationAbout(kUp, step.heading), pose.scale};
    // Read after a cut has moved the pose; other steps set off from wherever the figure is.
    departure = {pose.position.x, pose.position.z};
    if (step.clip.empty()) return;

    clips->crossFade(step.clip, step.isCut || step.start == 0 ? 0 : kFade);

    // People who start one loop together would move like one machine.
    if (step.start == 0 && clips->leadingClip()->loops)
        clips->setClipTime(std::abs(departure.x + 0.37F * departure.y));
}

} // namespace drovana
