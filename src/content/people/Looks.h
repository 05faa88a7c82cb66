#pragma once

#include <array>

#include "engine/math/Color.h"

namespace drovana {

// What tells one person from another.
struct Looks {
    enum class Hair { Shaved, Cropped, Quiff, FlatTop, Afro, TopKnot, Ponytail };

    static constexpr std::array kSkinTones{Color::hex(0xF4C9A6), Color::hex(0x9A623F), Color::hex(0xE0A87C),
                                           Color::hex(0x6E452E), Color::hex(0xC68A5C), Color::hex(0x84533A)};

    // Any number gives someone; ten in a row are all different.
    static Looks ofAthlete(int number);
    static Looks ofDancer(int number);

    Color skin;
    Hair hair = Hair::Cropped;
    Color hairColor;
    bool beard = false;
    bool headband = false;
    bool sleeve = false; // on the shooting arm
    bool lipstick = false;
};

} // namespace drovana
