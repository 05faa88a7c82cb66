#pragma once

#include <array>

#include "content/screens/services/Showcase.h"

namespace drovana {

// What one house ad has to say about a mode or a shop.
struct Promotion {
    const char* name;
    const char* slogan;
    std::array<const char*, 3> points;
    Color color;
    Exhibit exhibit;

    // The promotions follow each other round and round.
    static const Promotion& inTurn(int turn);
};

} // namespace drovana
