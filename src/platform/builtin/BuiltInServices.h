#pragma once

#include <memory>

#include "platform/builtin/HouseAds.h"
#include "platform/builtin/LocalAnalytics.h"
#include "platform/builtin/LocalConsent.h"
#include "platform/builtin/WebRemoteValues.h"
#include "platform/services/Configuration.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"

namespace drovana {

// Runs one built-in provider for each outside service. A port to a real service replaces a member here.
class BuiltInServices : public Current<BuiltInServices> {
public:
    struct Options {
        ConfigurationValues configuration;
        bool scripted = false; // a fixed device, no browser, and the debug keys on
    };

    // Throws SetupError.
    BuiltInServices(const Options& options, HouseAdView& adView, ConsentView& consentView);

    // Delivers the waiting callbacks and lets the ads play.
    void tick();

    // What a scripted run would have opened in the browser.
    const std::vector<std::string>& withheldLinks() const { return linksNotOpened; }

private:
    Configuration configuration;
    CallbackQueue callbacks;
    std::vector<std::string> linksNotOpened;
    std::unique_ptr<Device> device;
    Links links;
    LocalAnalytics analytics;
    LocalConsent consent;
    HouseAds ads;
    WebRemoteValues remoteValues;
};

} // namespace drovana
