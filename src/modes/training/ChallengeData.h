#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Catalog.h"
#include "modes/training/ChallengeScript.h"

namespace drovana {

// One challenge of the ladder. Its lists have an entry for each objective whose set-up reads them.
struct ChallengeData {
    // The main position, and a second player's where there is one.
    using Marker = std::vector<vec3>;

    int challengeNo = -1; // selects the set-up and the line-up
    ChallengeScript::ChallegeType challengeType = ChallengeScript::ChallegeType::PASSING;
    std::vector<std::string> objectives; // only the first is ever shown
    std::vector<Marker> playerPos;
    std::vector<Marker> opponentPos;
    std::vector<Marker> ballPos;
    std::vector<TemplateName> area;
};

} // namespace drovana
