#pragma once

#include "content/arena/Bowl.h"

namespace drovana {

class Stadium;

// Rows of seats that rise away from the floor.
struct Tier {
    bowl::Level front;
    int rows;
    float rise; // from row to row

    static constexpr float kRowDepth = 0.8F;

    constexpr bowl::Level row(int index) const {
        return {front.depth + kRowDepth * static_cast<float>(index),
                front.height + rise * static_cast<float>(index)};
    }
};

constexpr Tier kLowerTier{{0.7F, 0.4F}, 9, 0.42F};
constexpr Tier kUpperTier{{8.2F, 5.7F}, 7, 0.56F};

// The teams walk in through a tunnel this wide in the lower tier of each near corner, as wide as the corner
// is at the front row.
constexpr float kTunnelWidth = 3.4F;

// The foot of the boards on the wall between the tiers.
constexpr bowl::Level kUpperBoards{kUpperTier.front.depth - 0.3F, kUpperTier.front.height - 0.5F};

// Both tiers, with their crowd and its camera flashes, and the scrolling boards in front of each.
void addStands(Stadium& stadium);

} // namespace drovana
