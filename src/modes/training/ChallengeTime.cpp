/*
 * Keeps the opening moment as text in the preferences and parses it afresh at each question, so
 * the lock outlasts a restart.
 */
#include "modes/training/ChallengeTime.h"

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr const char* kKey = "TimeToOpenChallenges";

} // namespace

void ChallengeTime::SaveCompletionTime() {
    Preferences::setString(kKey, WallClock::toText(WallClock::now().plusHours(1)));
    Preferences::save();
}

std::optional<Moment> ChallengeTime::openingMoment() {
    return WallClock::parse(Preferences::getString(kKey));
}

int ChallengeTime::GetCompareTime() {
    const std::optional<Moment> opening = openingMoment();
    // A moment that cannot be read counts as passed, so that it cannot hold the ladder shut.
    if (!opening) return 1;

    Log::info("TimeToOpen: {}", Preferences::getString(kKey));
    const Moment now = WallClock::now();
    if (now == *opening) return 0;
    return now > *opening ? 1 : -1;
}

} // namespace drovana
