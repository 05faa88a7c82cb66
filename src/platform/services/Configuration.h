#pragma once

#include <set>
#include <string>

#include "platform/Current.h"

namespace drovana {

// The operator's settings, as docs/configuration.md describes them. The defaults make the built-in
// services work.
class Configuration : public Current<Configuration> {
public:
    // What the built-in providers can be told to get wrong.
    enum class Failure { AdStart, AdLoad, AdDisplay, ConsentStart, ConsentUpdate, ConsentLoad, ConsentShow };

    // An empty path gives the defaults. Throws SetupError, naming the key at fault but never its value.
    explicit Configuration(const std::string& file);

    static bool debugKeysOn() { return exists() && current().debugKeys; }
    static bool simulates(Failure failure) { return current().simulatedFailures.contains(failure); }

    std::string sdkKey; // a secret: never log it
    std::string interstitialUnitId = "0000000000000001";
    std::string rewardedUnitId = "0000000000000002";
    std::string bannerUnitId = "0000000000000003";
    std::string mrecUnitId = "0000000000000004";
    std::string testDeviceId = "00000000000000000000000000000000";

    std::string packageName = "org.drovana.game";
    std::string storeAddress;
    std::string developerPageAddress;

    std::string remoteValuesAddress;
    int remoteValuesTimeout = 4000; // milliseconds

    bool debugKeys = false;
    std::set<Failure> simulatedFailures;
};

} // namespace drovana
