#pragma once

#include "drive/ScriptedTrainee.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "modes/training/TrainingPopUps.h"
#include "platform/Preferences.h"
#include "support/FrontEndTest.h"

namespace drovana {

// The game with a trainee at the controls, and the ways in which a trainee goes wrong.
class TrainingTest : public FrontEndTest {
protected:
    using Step = TrainingPopUps::TutorialState;

    static TrainingPopUps& coach() { return *TrainingPopUps::tInstance; }
    static InGameState& match() { return *coach().court.match; }
    static Sphere& ball() { return *match().sphere; }
    static int completedChallenges() { return Preferences::getInt("TotalCompletedChallenges"); }

    // By the main menu's button, with this many done, and on past the objective panel.
    testing::AssertionResult startChallenge(int completed);

    // The trainee does as he is told until then.
    testing::AssertionResult playsUntil(const std::function<bool()>& condition);

    // He runs straight at the point until the condition holds, or without one until he is there.
    testing::AssertionResult runsTo(vec3 point, std::function<bool()> condition = {});

    ScriptedTrainee trainee{driver};
};

} // namespace drovana
