/*
 * Names the kinds of challenge and gives the heading for each.
 */
#pragma once

namespace drovana {

// Declares what a challenge can ask for.
struct ChallengeScript {
    // headerOf uses these values as indices, so a new kind needs its heading at the same place in
    // kHeaders.
    enum class ChallegeType {
        PASSING,
        SHOOTING,
        DUNK,
        STEAL,
        BLOCK,
        PASSANDSHOOT,
        PASSANDDUNK,
        STEALANDSHOOT,
        STEALANDDUNK,
        SCORE,
    };

    static constexpr const char* headerOf(ChallegeType type) {
        constexpr const char* kHeaders[]{"PASSING",      "SHOOTING",     "DUNK",        "STEAL",
                                         "BLOCK",        "PASS & SHOOT", "PASS & DUNK", "STEAL & SHOOT",
                                         "STEAL & DUNK", "SCORE"};
        // PASSANDSHOOT, for example, is 5 and picks "PASS & SHOOT".
        return kHeaders[static_cast<int>(type)];
    }
};

} // namespace drovana
