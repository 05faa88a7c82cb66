#include "modes/training/ChallengeTime.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace drovana {
namespace {

constexpr const char* kKey = "TimeToOpenChallenges";

} // namespace

void ChallengeTime::SaveCompletionTime() {
    Preferences::setString(kKey, WallClock::toText(WallClock::now().plusHours(1)));
    Preferences::save();
}

int ChallengeTime::GetCompareTime() {
    const std::string text = Preferences::getString(kKey);
    const std::optional<Moment> opening = WallClock::parse(text);
    if (!opening) return 1;

    Log::info("TimeToOpen: {}", text);
    const Moment now = WallClock::now();
    if (now == *opening) return 0;
    return now > *opening ? 1 : -1;
}

} // namespace drovana
