/*
 * Wraps the data of one challenge as a component, so that the selector can refer to it by Ref. The
 * data is fixed at construction.
 */
#pragma once

#include "engine/scene/Component.h"
#include "modes/training/ChallengeData.h"

namespace drovana {

// An entry of the ladder's catalogue.
class ChallengeMatch : public Component {
public:
    explicit ChallengeMatch(ChallengeData data) : challengeData(std::move(data)) {}

    const ChallengeData challengeData;

    int ChallengeNumber() const { return challengeData.challengeNo; }
    ChallengeScript::ChallegeType ChallengeType() const { return challengeData.challengeType; }
    // This and the other list accessors return references into challengeData, so they must not be
    // kept longer than the component.
    const auto& Objective() const { return challengeData.objectives; }
    const auto& PlayerPos() const { return challengeData.playerPos; }
    const auto& OppoenetPos() const { return challengeData.opponentPos; }
    const auto& BallPos() const { return challengeData.ballPos; }
    const auto& Area() const { return challengeData.area; }
};

} // namespace drovana
