/*
 * Walks a chain of callbacks: start the ads service, update the consent information, load the
 * form, show it, and load the next scene. A step begins only when the one before it has succeeded;
 * a failure goes straight to switchToPluginScene, so the start-up carries on without the form. The
 * callbacks are bound to this component through whileAlive.
 */
#include "services/startup/GoogleAppTracking.h"

#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Configuration.h"
#include "services/WhileAlive.h"
#include "services/startup/GoogleAppTrackingConstants.h"

namespace drovana {
namespace {

// Indexed by the number of the consent status, so the order must follow that enum.
constexpr const char* kStatusNames[] = {"Required", "Accepted", "Refused"};

std::vector<std::string> testDeviceIds() {
    return {"SIMULATOR", Configuration::current().testDeviceId};
}

} // namespace

void GoogleAppTracking::initializeAdmob() {
    Log::info("The mobile-ads service is starting.");
    ConsentService::current().start(testDeviceIds(), whileAlive(*this, &GoogleAppTracking::onServiceStarted));
}

void GoogleAppTracking::onServiceStarted(const ConsentService::Adapters& adapters) {
    // Empty adapters mean that the service did not start. The consent steps are then skipped
    // altogether.
    if (!adapters) {
        Log::error("The mobile-ads service failed to start.");
        switchToPluginScene();
        return;
    }
    for (const auto& [name, state] : *adapters)
        Log::info("Adapter {} is {}", Log::escaped(name), Log::escaped(state));
    Log::info("The mobile-ads service has started.");
    showGoogleConsent();
}

void GoogleAppTracking::showGoogleConsent() {
    // Either condition alone is enough to skip the form: the component's switch being off, or an
    // answer stored on an earlier run.
    if (shouldShowAppTracking && !GoogleAppTrackingConstants::hasShownGpAppTrackiing()) {
        UpdateConsentInformation();
    } else {
        switchToPluginScene();
    }
}

void GoogleAppTracking::UpdateConsentInformation() {
    Log::info("Updating consent information.");
    ConsentService::current().update({debugGeography, testDeviceIds(), tagForUnderAgeOfConsent},
                                     whileAlive(*this, &GoogleAppTracking::onInformationUpdated));
}

void GoogleAppTracking::onInformationUpdated(const Error& error) {
    // When this is true, endsIn has already asked for the next scene, so the chain must stop here;
    // the two callbacks below follow the same pattern.
    if (endsIn(error, "update consent information")) return;
    Log::info("Consent information updated to {}. You may load the consent form.",
              kStatusNames[static_cast<int>(ConsentService::current().status())]);
    LoadConsentForm();
}

void GoogleAppTracking::LoadConsentForm() {
    Log::info("Loading consent form.");
    ConsentService::current().loadForm(whileAlive(*this, &GoogleAppTracking::onFormLoaded));
}

void GoogleAppTracking::onFormLoaded(const Error& error) {
    if (endsIn(error, "load consent form")) return;
    Log::info("Consent form is loaded and is ready to show.");
    ShowConsentForm();
}

void GoogleAppTracking::ShowConsentForm() {
    ConsentService::current().showForm(whileAlive(*this, &GoogleAppTracking::onFormDismissed));
}

void GoogleAppTracking::onFormDismissed(const Error& error) {
    if (endsIn(error, "show consent form")) return;
    // Set only once the form has closed without an error. After a failed update, load or display
    // it stays unset, and the form is offered again at the next start.
    GoogleAppTrackingConstants::setAppTracking(true);
    switchToPluginScene();
}

// The step completes the logged sentence, as in "Failed to load consent form with error: ...".
bool GoogleAppTracking::endsIn(const Error& error, std::string_view step) {
    if (!error) return false;
    Log::error("Failed to {} with error: {}", step, Log::escaped(*error));
    switchToPluginScene();
    return true;
}

void GoogleAppTracking::switchToPluginScene() {
    // Every way out passes through here, failures included, so the network is told before the
    // scene changes. Only Accepted counts as consent; a status still at Required is passed on as
    // false.
    AdNetwork::current().setUserConsent(ConsentService::current().status() ==
                                        ConsentService::Status::Accepted);
    // Goes by index, so a scene must follow this one in the build order.
    loadScene(sceneIndex() + 1);
}

void GoogleAppTracking::ResetConsentInformation() {
    ConsentService::current().reset();
    Log::info("Consent information has been reset.");
}

} // namespace drovana
