#include "platform/builtin/HouseAds.h"

#include "platform/services/Configuration.h"

namespace drovana {
namespace {

using Kind = AdEvent::Kind;
using Failure = Configuration::Failure;

constexpr int kTicksPerSecond = 60;
constexpr int kClipLength = 5;    // seconds
constexpr int kBannerPeriod = 30; // seconds
constexpr const char* kFormatNames[] = {"BANNER", "MREC", "INTER", "REWARDED"};

bool isFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

} // namespace

void HouseAds::start(const std::string& sdkKey, std::function<void()> started) {
    if (!sdkKey.empty() && !Configuration::simulates(Failure::AdStart)) callbacks.post(std::move(started));
}

void HouseAds::listen(AdFormat format, std::function<void(const AdEvent&)> listener) {
    unitOf(format).listener = std::move(listener);
}

void HouseAds::create(AdFormat format, const std::string& unitId, const Placement& placement) {
    unitOf(format).placement = placement;
    load(format, unitId);
}

void HouseAds::load(AdFormat format, const std::string& unitId) {
    unitOf(format).id = unitId;
    if (Configuration::simulates(Failure::AdLoad)) {
        report(format, Kind::LoadFailed, "NoFill");
    } else {
        callbacks.post([this, format] { finishLoad(format); });
    }
}

bool HouseAds::isReady(AdFormat format, const std::string& unitId) const {
    const Unit& unit = units[static_cast<std::size_t>(format)];
    return unit.loaded && unit.id == unitId;
}

void HouseAds::show(AdFormat format, const std::string& /*unitId*/) {
    Unit& unit = unitOf(format);
    if (isFullScreen(format)) {
        presentFullScreen(format);
    } else if (unit.placement) {
        unit.wanted = true;
        if (unit.loaded && !unit.onScreen) presentPlaced(format);
    }
}

void HouseAds::hide(AdFormat format, const std::string& /*unitId*/) {
    Unit& unit = unitOf(format);
    if (isFullScreen(format)) return;
    unit.wanted = false;
    if (std::exchange(unit.onScreen, false)) view.hide(format);
}

void HouseAds::tick() {
    if (unitOf(AdFormat::Rewarded).onScreen) playClip();

    Unit& banner = unitOf(AdFormat::Banner);
    if (banner.onScreen && ++banner.ticksOnScreen == kBannerPeriod * kTicksPerSecond) {
        presentPlaced(AdFormat::Banner);
    }
}

void HouseAds::finishLoad(AdFormat format) {
    Unit& unit = unitOf(format);
    unit.loaded = true;
    report(format, Kind::Loaded);
    if (unit.wanted && !unit.onScreen) presentPlaced(format);
}

void HouseAds::presentPlaced(AdFormat format) {
    const Unit& unit = unitOf(format);
    view.showPlaced(format, unit.turn, *unit.placement);
    countImpression(format);
}

void HouseAds::presentFullScreen(AdFormat format) {
    const bool wasLoaded = std::exchange(unitOf(format).loaded, false);
    if (!wasLoaded || Configuration::simulates(Failure::AdDisplay)) {
        report(format, Kind::DisplayFailed, "AdDisplayFailed");
    } else if (unitOf(AdFormat::Interstitial).onScreen || unitOf(AdFormat::Rewarded).onScreen) {
        report(format, Kind::DisplayFailed, "AnotherAdIsShowing");
    } else {
        const int turn = unitOf(format).turn;
        report(format, Kind::Displayed);
        countImpression(format);
        view.showFullScreen(format, turn, [this, format] { closeFullScreen(format); });
        if (format == AdFormat::Rewarded) view.showProgress(0, kClipLength);
    }
}

void HouseAds::closeFullScreen(AdFormat format) {
    if (!std::exchange(unitOf(format).onScreen, false)) return;
    view.hide(format);
    report(format, Kind::Hidden);
}

void HouseAds::countImpression(AdFormat format) {
    Unit& unit = unitOf(format);
    unit.onScreen = true;
    unit.ticksOnScreen = 0;
    ++unit.turn;
    report(format, Kind::RevenuePaid);
}

void HouseAds::playClip() {
    constexpr int kClipTicks = kClipLength * kTicksPerSecond;
    int& played = unitOf(AdFormat::Rewarded).ticksOnScreen;
    if (played == kClipTicks) return;
    view.showProgress(static_cast<float>(++played) / kTicksPerSecond, kClipLength);
    if (played == kClipTicks) report(AdFormat::Rewarded, Kind::RewardReceived);
}

void HouseAds::report(AdFormat format, Kind kind, std::string errorCode) {
    const Unit& unit = unitOf(format);
    if (!unit.listener) return;
    const AdInfo info{.unitId = unit.id,
                      .format = kFormatNames[static_cast<std::size_t>(format)],
                      .networkName = name(),
                      .revenuePrecision = "exact"};
    callbacks.post(unit.listener, AdEvent{kind, info, std::move(errorCode)});
}

} // namespace drovana
