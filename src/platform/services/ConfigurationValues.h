#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace drovana {

// The operator's settings, as docs/configuration.md describes them. The defaults make the built-in
// services work.
struct ConfigurationValues {
    // What the built-in providers can be told to get wrong.
    enum class Failure { AdStart, AdLoad, AdDisplay, ConsentStart, ConsentUpdate, ConsentLoad, ConsentShow };

    static constexpr std::size_t kSdkKeyLength = 86;

    // The defaults, with what the file sets. Throws SetupError, naming the file and the key at fault but
    // never its value.
    static ConfigurationValues read(const std::string& file);

    std::string sdkKey = std::string(kSdkKeyLength, '0'); // a secret: never log it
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
