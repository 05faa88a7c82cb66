/*
 * Keeps the user's place on the ladder as one stored number, which is both the count of finished
 * challenges and the index of the next. Starting a challenge notes it in the static
 * currentChallengeMatch and loads the arena, where current() gives it back.
 */
#include "modes/training/ChallengesSelector.h"

#include <algorithm>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr const char* kProgressKey = "TotalCompletedChallenges";

} // namespace

void ChallengesSelector::onCreate() {
    totalChallenges = static_cast<int>(challengeMatches.size());
    if (!instance) instance = this;
}

const ChallengeMatch* ChallengesSelector::current() {
    if (!currentChallengeMatch) Log::error("ChallengeMatch is null");
    return currentChallengeMatch.get();
}

int ChallengesSelector::nextIndex() const {
    // With 10 challenges a stored 12 reads as 10, which means that all are done.
    return std::clamp(Preferences::getInt(kProgressKey), 0, totalChallenges);
}

void ChallengesSelector::countCompletedChallenge() const {
    Preferences::saveInt(kProgressKey, nextIndex() + 1);
}

// A win must be counted before this call, or the same challenge starts again.
bool ChallengesSelector::startNextChallenge() const {
    const int index = nextIndex();
    if (index == totalChallenges) return false;
    SetChallengeMatch(index);
    return true;
}

void ChallengesSelector::SetChallengeMatch(int index) const {
    if (index < 0 || index >= totalChallenges) return Log::error("There is no challenge {}", index);
    OnClick_Challenge(challengeMatches[index]);
}

void ChallengesSelector::OnClick_Challenge(Ref<ChallengeMatch> challenge) {
    // Set before the load, since the arena's components ask for it as they start.
    currentChallengeMatch = challenge;
    ControllerScript::LoadGamePlayScene();
}

void ChallengesSelector::OnClick_BackBtn() {
    handOver(*this, DataHandler::instance->Menu_Main);
}

} // namespace drovana
