/*
 * Draws a burst without storing any particle: the only changing state is the age, which onFrame()
 * advances. Each draw seeds a Dice from the particle's number and round, rolls its properties
 * again and works out where it is now. The same age and eye thus give the same quads.
 */
#include "engine/render/Particles.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr float kFadeFrom = 0.55F; // of a particle's life

// The same numbers whenever it is given the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : sequence(seed) {}

    float between(Particles::Span span) { return sequence.real(span.low, span.high); }
    // Braces evaluate from left to right, so the three rolls keep their order.
    vec3 inCube() { return {between({-1, 1}), between({-1, 1}), between({-1, 1})}; }

private:
    RandomSequence sequence;
};

// The order of the rolls decides which number becomes what, so a roll added in the middle changes
// all that follow it.
void drawParticle(DrawList& list, const Particles::Burst& burst, vec3 origin, Dice dice, float time,
                  Color color) {
    const float progress = time / dice.between(burst.life);
    if (progress < 0 || progress >= 1) return;

    const vec3 start = origin + dice.inCube() * burst.scatter;
    const vec3 direction = directionOf(dice.inCube());
    const vec3 launch = direction * dice.between(burst.speed) + burst.velocity;
    const auto placeAt = [&](float t) {
        // The integral of e^(-drag t), which tends to t as drag nears 0, where the division would
        // fail. Gravity is not slowed.
        const float coasted = burst.drag > 0 ? (1 - std::exp(-burst.drag * t)) / burst.drag : t;
        return start + launch * coasted - kUp * (burst.gravity * t * t / 2);
    };

    // Growth is quick at first: at half of life it is 0.75 done, so a growth of 3 gives 2.5 times
    // the size.
    const float size = dice.between(burst.size) * glm::mix(1.0F, burst.growth, progress * (2 - progress));
    const vec3 place = placeAt(time);
    // The flight over the last `streak` seconds, turned into the camera's axes and cut off at
    // birth.
    const vec3 smear =
        glm::conjugate(list.eye().rotation) * (place - placeAt(std::max(time - burst.streak, 0.0F)));
    // The extra second gives particles different angles at birth, when time is still 0.
    const float roll = burst.streak > 0 ? glm::degrees(std::atan2(smear.y, smear.x))
                                        : dice.between({-burst.spin, burst.spin}) * (time + 1);

    color.a *= 1 - glm::smoothstep(kFadeFrom, 1.0F, progress);
    // Only the tail is stretched: size 0.2 and a smear of 0.5 span x from -0.6 to 0.1.
    const Rect shape{{-size / 2 - glm::length(vec2(smear)), -size / 2}, vec2(size / 2)};
    list.addQuad({place, list.eye().rotation * rotationAbout(kForward, roll)}, shape, color, burst.area);
}

} // namespace

void Particles::onFrame() {
    age += Time::delta();
}

void Particles::draw(DrawList& list) const {
    const vec3 origin = node().position();
    list.beginQuads(burst.material, origin);
    for (int i = 0; i < burst.count; ++i) {
        // The complement takes seeds from the far end of the range, away from those below. It
        // ignores the round, so a particle's delay stays fixed.
        const float time = age - Dice(~i).between(burst.delay);
        // With period 2 and count 10, particle 3 at time 5 is in round 2, with seed 23 and time 1.
        // Before the delay is over the round is -1, so a repeating burst is already under way at
        // age 0.
        const float round = burst.period > 0 ? std::floor(time / burst.period) : 0;
        const Dice dice(i + static_cast<int>(round) * burst.count);
        drawParticle(list, burst, origin, dice, time - round * burst.period,
                     burst.colors[i % burst.colors.size()]);
    }
}

} // namespace drovana
