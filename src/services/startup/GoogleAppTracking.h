#pragma once

#include "engine/scene/Component.h"
#include "platform/services/ConsentService.h"

namespace drovana {

// The first stage of the start-up. It offers the consent form until that has been answered once, tells the
// ad network the answer and, whatever goes wrong, loads the next scene.
class GoogleAppTracking : public Component {
public:
    bool shouldShowAppTracking = true;
    bool tagForUnderAgeOfConsent = false;
    ConsentService::DebugGeography debugGeography = ConsentService::DebugGeography::Disabled;

    static void ResetConsentInformation();

private:
    using Error = ConsentService::Error;

    void onCreate() override { initializeAdmob(); }

    void initializeAdmob();
    void onServiceStarted(const ConsentService::Adapters& adapters);
    void showGoogleConsent();
    void UpdateConsentInformation();
    void onInformationUpdated(const Error& error);
    void LoadConsentForm();
    void onFormLoaded(const Error& error);
    void ShowConsentForm();
    void onFormDismissed(const Error& error);

    // Logs an error and moves on. False when there is no error.
    static bool endsIn(const Error& error, std::string_view step);
    static void switchToPluginScene();
};

} // namespace drovana
