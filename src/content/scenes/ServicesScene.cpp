#include "content/Hub.h"
#include "content/Sounds.h"
#include "content/kit/Builder.h"
#include "content/scenes/Scenes.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/DeviceSettingsManager.h"
#include "services/analytics/FirebaseAnalysisManager.h"
#include "services/analytics/RemoteConfigManager.h"
#include "services/analytics/VoskAnalysisManager.h"
#include "services/analytics/VoskSessionTimeManager.h"
#include "services/rating/InappReviewManager.h"
#include "services/rating/PluginCallbacksTest.h"
#include "services/rewards/PluginCallBacksManager.h"
#include "services/startup/InitializeGamingServices.h"
#include "services/startup/LoadSceneManager.h"
#include "services/startup/SplashScreenPlay.h"

namespace drovana {
namespace {

// The service check leads to the fetch, and the end of the fetch to the start of the ads, so that fetched
// device settings apply. Nothing else waits for that chain.
void addAdsAndAnalytics() {
    Node& node = createNode("UI").setTag("UI");
    auto& ads = node.add<AdController>();
    ads.isSmartBanner = true;
    ads.bannerPosition = AdPosition::BottomCenter;

    auto& devices = node.add<DeviceSettingsManager>();
    devices._adsSettingsPrefab = kAdsSettingsTemplate;
    devices._adsSettings = instantiate(kAdsSettingsTemplate, &node)->get<AdsSettings>();

    auto& analytics = node.add<VoskAnalysisManager>();
    analytics.analyticsType = VoskAnalysisManager::AnalyticsType::FIREBASE;
    analytics.OnFirebaseInitialized.subscribe(analytics, &VoskAnalysisManager::FetchFireBase);
    analytics.OnFirebaseInitialized.subscribe(node.add<RemoteConfigManager>(),
                                              &RemoteConfigManager::FetchFireBase);
    analytics.OnRemoteConfigInitialized.subscribe(ads, &AdController::StartAdController);

    node.add<InappReviewManager>();
    node.add<PluginCallBacksManager>();
    node.add<VoskSessionTimeManager>();
    createNode("FirebaseAnalysisManager").add<FirebaseAnalysisManager>().isFirebaseInitialized = true;
    createNode("PluginCallbacksTest").add<PluginCallbacksTest>();
}

// Returns the gaming services, which load the start screen once they are switched on. If they fail, the timed
// loader does; it ends with this scene, so the start screen never loads twice.
Node& addLoaders() {
    constexpr float kLongerThanAnySplash = 7.5F; // seconds
    createNode("TimedLoader").add<LoadSceneManager>().delay = kLongerThanAnySplash;

    Node& gamingServices = createNode("GamingServices");
    gamingServices.setActive(false);
    gamingServices.add<InitializeGamingServices>();
    return gamingServices;
}

void addSplash(Node& afterwards) {
    const Builder ui =
        Builder(createNode("Splash")).canvas(Layer::Screen).plate(theme::flat(theme::kNight, 0));
    Node& player = createNode("SplashPlayer");
    auto& splash = player.add<SplashScreenPlay>();
    splash.rawImage = ui.picture().cover();
    splash.logo = ui.picture(Assets::sprite("ui/logo")).size(640, 320);
    splash.ads = afterwards;

    splash.videoPlayer = ui.attach<VideoPlayer>();
    splash.videoPlayer->clip = "video/splash.ogv";
    splash.audioSource = addSplashSound(ui.node());
}

} // namespace

void buildServicesScene() {
    addHub();
    addAdsAndAnalytics();
    addInactivityTimer();
    addSplash(addLoaders());
}

} // namespace drovana
