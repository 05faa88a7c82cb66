#pragma once

#include "platform/Preferences.h"

namespace drovana {

// Remembers whether the consent form has been answered.
class GoogleAppTrackingConstants {
public:
    static bool hasShownGpAppTrackiing() { return Preferences::isSet(kKey); }
    static void setAppTracking(bool target) { Preferences::saveInt(kKey, target ? 1 : 0); }

private:
    static constexpr const char* kKey = "GoogleAppTracking";
};

} // namespace drovana
