#include "platform/builtin/BuiltInServices.h"

#include "platform/builtin/ScriptedDevice.h"
#include "platform/builtin/SystemDevice.h"

namespace drovana {
namespace {

using std::chrono::milliseconds;

// A script's ticks take no time. Waiting a moment makes a file or a near server answer in the same tick
// of every run.
constexpr milliseconds kScriptedPatience(250);

std::unique_ptr<Device> makeDevice(bool scripted) {
    if (scripted) return std::make_unique<ScriptedDevice>();
    return std::make_unique<SystemDevice>();
}

Links::Browser makeBrowser(bool scripted, std::vector<std::string>& notOpened) {
    if (scripted) return [&notOpened](const std::string& address) { notOpened.push_back(address); };
    return Links::openInSystemBrowser;
}

} // namespace

BuiltInServices::BuiltInServices(const Options& options, HouseAdView& adView, ConsentView& consentView)
    : configuration(options.configuration),
      device(makeDevice(options.scripted)),
      links(makeBrowser(options.scripted, linksNotOpened)),
      analytics(callbacks),
      consent(callbacks, consentView),
      ads(callbacks, adView),
      remoteValues(callbacks, options.scripted ? kScriptedPatience : milliseconds(0)) {
    configuration.debugKeys |= options.scripted;
}

void BuiltInServices::tick() {
    remoteValues.poll();
    callbacks.deliver();
    ads.tick();
}

} // namespace drovana
