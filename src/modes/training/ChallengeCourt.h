#pragma once

#include "engine/scene/Node.h"
#include "modes/training/ChallengeData.h"

namespace drovana {

class InGameState;

// Puts the players, the ball and an area where a challenge's markers say.
class ChallengeCourt {
public:
    static constexpr int kFirstOpponent = 3; // in the match's roster

    Ref<InGameState> match;
    Ref<Node> area;

    // Takes the ball from its holder and everyone off the court.
    void clear() const;

    // Each brings on one player for each of the marker's positions.
    void placeUsers(const ChallengeData::Marker& marker) const;
    void placeOpponents(const ChallengeData::Marker& marker) const;

    void placeBall(const ChallengeData::Marker& marker) const;

    // In place of the last one.
    void placeArea(const TemplateName& name);
};

} // namespace drovana
