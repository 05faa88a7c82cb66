#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "modes/training/ChallengeMatch.h"

namespace drovana {

// The ladder of challenges, and how far up it the user is. The first one made is the catalogue, which
// outlives the menu scene; a list screen has another for its buttons.
class ChallengesSelector : public Component {
public:
    static inline Ref<ChallengesSelector> instance;
    static inline Ref<ChallengeMatch> currentChallengeMatch;

    std::vector<Ref<ChallengeMatch>> challengeMatches;
    int totalChallenges = 0;

    // The challenge to play. When there is none it logs an error and returns null.
    static const ChallengeMatch* current();

    // The first unfinished challenge, or `totalChallenges` when all are done, whatever number is stored.
    int nextIndex() const;
    void countCompletedChallenge() const;

    // Loads the arena for the first unfinished challenge. False when there is none.
    bool startNextChallenge() const;

    void SetChallengeMatch(int index) const;
    static void OnClick_Challenge(Ref<ChallengeMatch> challenge);
    void OnClick_BackBtn();

private:
    void onCreate() override;
};

} // namespace drovana
