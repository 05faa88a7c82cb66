/*
 * Computes a stance for any moment of a walk or run straight from a formula, with no state kept
 * between calls. Stride derives from pace and period how long a foot stays planted, how far it
 * travels meanwhile and how much of a run the gait is. footAt and armAt turn that into limbs, and
 * gaitAt calls them for both sides, half a cycle apart, and adds hips, torso and head.
 */
#include "content/people/Gait.h"

#include <algorithm>
#include <cmath>

#include "content/people/Choreography.h"

namespace drovana {
namespace {

constexpr float kLongestContact = 0.92F; // how far the body travels over one planted foot
constexpr float kWalkingContact = 0.58F; // of the cycle
constexpr float kSprint = 10;            // units a second

struct Stride {
    float pace;
    float period;

    // At pace 5 and period 0.6 the body covers 3 units a cycle, so a foot is down for about 0.31
    // of it; at pace 1 and period 1 the walking limit of 0.58 holds. The small addend avoids a
    // division by zero at a standstill.
    float contact() const {
        return std::min(kWalkingContact, kLongestContact / (std::abs(pace) * period + 1e-3F));
    }
    float travel() const { return pace * period * contact(); }

    // 0 for a walk, 1 from a jog on.
    float running() const { return glm::smoothstep(1.4F, 3.6F, std::abs(pace)); }
    // Stays 0 when going backwards, unlike running, which ignores the direction.
    float effort() const { return std::clamp(pace / kSprint, 0.0F, 1.0F); }
};

// The foot is under the hips at whole cycles.
Stance::Foot footAt(const Stride& stride, float cycles) {
    const float contact = stride.contact();
    const float travel = stride.travel();
    const float sinceLanding = glm::fract(cycles + contact / 2);
    const float pushOff = 52 * std::max(0.0F, travel); // degrees
    const float landing = travel * (0.5F - 0.08F * stride.running());
    const float width = 0.115F - 0.03F * stride.effort();

    if (sinceLanding < contact) {
        const float t = sinceLanding / contact;
        return {{width, 0, landing - travel * t}, pushOff * glm::smoothstep(0.45F, 1.1F, t), 4};
    }
    const float t = (sinceLanding - contact) / (1 - contact);
    // Zero at the start, middle and end of the swing, so it leaves the landing spot alone. In
    // between it holds the foot back first and then throws it ahead.
    const float followThrough = travel * (0.5F + 1.9F * stride.effort()) * t * (1 - t) * (2 * t - 1);
    const float z = landing - travel * (1 - glm::smoothstep(0.0F, 1.0F, t)) + followThrough;
    const float height =
        std::min(0.09F, 0.02F + std::abs(travel) * 0.2F) + 0.5F * stride.effort() * stride.running();
    // Half a wave, so the foot leaves and meets the ground at height 0. The power moves the peak
    // forward to t = 0.42.
    const float y = height * wave(std::pow(t, 0.8F) / 2);
    const float kick = 55 * stride.running() * std::max(0.0F, travel) * wave(std::min(0.5F, t * 0.7F));
    const float heel = pushOff * (1 - glm::smoothstep(0.2F, 0.9F, t)) + kick;
    return {{width, y, z}, heel, 4};
}

// `swing` is 1 with the arm in front and -1 with it behind.
Stance::Arm armAt(const Stride& stride, float swing) {
    const float reach = std::min(1.0F, std::abs(stride.pace));
    const vec3 walking{0.07F, -0.57F + 0.03F * swing * reach, 0.05F + 0.19F * swing * reach};
    // At a full sprint the arm goes from 78 degrees in front to 62 behind.
    const float pump = swing * (34 + 36 * stride.effort()) + 8;
    const vec3 running =
        rotationAbout(kRight, -pump) * vec3(0.03F - 0.07F * swing, -0.43F + 0.04F * swing, 0.1F);
    return {glm::mix(walking, running, stride.running()), 35 + 65 * stride.running(), 16};
}

} // namespace

Stance gaitAt(float time, float pace, float period) {
    const Stride stride{pace, period};
    const float cycles = time / period;
    const float running = stride.running();
    const float rightArmSwing = wave(cycles + 0.04F);
    const float overFoot = wave(2 * cycles + 0.21F); // 1 when the weight is on one foot
    const float moving = std::min(1.0F, std::abs(pace));

    // A walker is highest over the planted foot, while a runner sinks there, hence the opposite
    // signs of overFoot.
    const float walkingDip = -0.02F + (0.022F * overFoot - 0.035F) * moving;
    const float runningDip = -0.065F - 0.042F * overFoot;
    const float lean = 2 + running * (7 + 15 * stride.effort());
    return {.hips = {0.016F * wave(cycles + 0.25F), glm::mix(walkingDip, runningDip, running), 0},
            .torso = {lean + 1.5F * overFoot * running, -(7 * moving + 8 * running) * rightArmSwing, 0},
            .head = {lean * 0.2F, 0, 0},
            .right = armAt(stride, rightArmSwing),
            .left = armAt(stride, -rightArmSwing),
            .rightFoot = footAt(stride, cycles),
            .leftFoot = footAt(stride, cycles + 0.5F)};
}

} // namespace drovana
