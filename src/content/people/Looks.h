#pragma once

#include <array>

#include "engine/math/Color.h"

namespace drovana {

// Five for the user's team, five for the computer's, and three substitutes whom only the shows have.
inline constexpr std::array kShirtNumbers{7, 23, 11, 34, 5, 3, 15, 21, 8, 42, 30, 12, 9};

// What tells one person from another.
struct Looks {
    enum class Hair { Shaved, Cropped, Quiff, FlatTop, Afro, TopKnot, Ponytail };

    static constexpr std::array kSkinTones{Color::hex(0xFFC69E), Color::hex(0xA8683E), Color::hex(0xEDAA78),
                                           Color::hex(0x7A4A2E), Color::hex(0xC68A5C), Color::hex(0x925A38)};

    // Any number gives someone; ten in a row are all different.
    static Looks ofAthlete(int number);
    static Looks ofDancer(int number);

    Color skin;
    Hair hair = Hair::Cropped;
    Color hairColor;
    bool beard = false;
    bool headband = false;
    bool sleeve = false; // on the shooting arm
    bool feminine = false;
};

} // namespace drovana
