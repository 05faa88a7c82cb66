#pragma once

#include <array>

#include "core/TeamManagement.h"

// The shape of the squad, which is a list that begins with the starters.
namespace drovana::squad {

inline constexpr int kSize = 10;
inline constexpr int kStarters = 5;
inline constexpr float kFullSkill = 100;

inline constexpr std::array kSkills{&TeamManagement::Aggression, &TeamManagement::Dribling,
                                    &TeamManagement::Physical, &TeamManagement::BallControl};

inline float averageSkill(const TeamManagement& player) {
    float sum = 0;
    for (const auto skill : kSkills) sum += player.*skill;
    return sum / kSkills.size();
}

} // namespace drovana::squad
