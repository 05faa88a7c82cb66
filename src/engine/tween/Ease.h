#pragma once

namespace drovana {

enum class Ease { Linear, InOutSine, OutCubic, OutExpo, OutBack, OutBounce, InOutBounce };

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float applyEase(Ease ease, float progress);

} // namespace drovana
