#pragma once

#include <optional>

#include "platform/WallClock.h"

namespace drovana {

// The moment at which a finished ladder of challenges opens again.
struct ChallengeTime {
    // Stores the moment an hour from now.
    static void SaveCompletionTime();

    // 1 when the moment has passed or none can be read, 0 at the moment itself and -1 before it.
    static int GetCompareTime();

    // The stored moment, or nothing when none can be read.
    static std::optional<Moment> openingMoment();
};

} // namespace drovana
