#pragma once

#include <functional>
#include <string>

#include "platform/Current.h"

namespace drovana {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded };
enum class AdPosition { TopCenter, Centered, BottomCenter };

// What the network says about one impression.
struct AdInfo {
    std::string unitId;
    std::string format;
    std::string networkName;
    double revenue = 0; // US dollars
    std::string revenuePrecision;
};

struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RewardReceived,
        RevenuePaid,
        Hidden
    };

    Kind kind;
    AdInfo info;
    std::string errorCode; // of a failure
};

// The ad-mediation service. Its callbacks arrive on the main thread, on a later tick than their cause.
class AdNetwork : public Current<AdNetwork> {
public:
    // How a banner or an MREC sits on the screen.
    struct Placement {
        AdPosition position = AdPosition::Centered;
        int width = 0;                     // pixels; 0 for the format's own
        unsigned background = 0x00000000U; // 0xRRGGBBAA
    };

    virtual ~AdNetwork() = default;

    virtual std::string name() const = 0;
    virtual std::string countryCode() const = 0;

    virtual void setUserConsent(bool granted) = 0;

    // A network that cannot start never calls back.
    virtual void start(const std::string& sdkKey, std::function<void()> started) = 0;

    // A format has one listener.
    virtual void listen(AdFormat format, std::function<void(const AdEvent&)> listener) = 0;

    // Makes a banner or MREC unit, which loads itself and stays hidden until it is shown.
    virtual void create(AdFormat format, const std::string& unitId, const Placement& placement) = 0;

    virtual void load(AdFormat format, const std::string& unitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& unitId) const = 0;

    // A banner or MREC that was never created is not shown.
    virtual void show(AdFormat format, const std::string& unitId) = 0;
    virtual void hide(AdFormat format, const std::string& unitId) = 0;
};

} // namespace drovana
