/*
 * Turns linear progress into eased progress with one formula per curve, after pinning both ends:
 * OutExpo alone would reach only about 0.999 at 1.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace drovana {
namespace {

// A fall and three ever smaller bounces, each a parabola.
float outBounce(float t) {
    struct Arc {
        float end, middle, lowest;
    };
    constexpr float kSpan = 2.75F;
    // Each arc ends at height 1, where the next begins: at x = 2 the second gives 0.5 * 0.5 + 0.75
    // = 1.
    constexpr std::array<Arc, 3> kFirstArcs{{{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}}};
    constexpr Arc kLastArc{kSpan, 2.625F, 0.984375F};

    const float x = t * kSpan;
    const auto height = [x](const Arc& arc) { return (x - arc.middle) * (x - arc.middle) + arc.lowest; };
    for (const Arc& arc : kFirstArcs) {
        if (x < arc.end) return height(arc);
    }
    return height(kLastArc);
}

float outBack(float t) {
    constexpr float kOvershoot = 1.7F;
    // This runs from -1 to 0. The curve is above 1 once it passes -1.7 / 2.7, at t of about 0.37.
    const float rest = t - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

} // namespace

float applyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float t = progress;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::OutBack: return outBack(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // The first half is the bounce turned round, and the halves meet at 0.5.
            return t < 0.5F ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace drovana
