#pragma once

#include <array>
#include <optional>

#include "platform/builtin/HouseAdView.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/CallbackQueue.h"

namespace drovana {

// The built-in ad network, which advertises the game's own modes and items.
class HouseAds final : public AdNetwork {
public:
    HouseAds(CallbackQueue& callbacks, HouseAdView& view) : callbacks(callbacks), view(view) {}

    std::string name() const override { return "HouseAds"; }
    std::string countryCode() const override { return "ZZ"; } // the code for an unknown region

    void setUserConsent(bool granted) override { userConsent = granted; }
    std::optional<bool> reportedConsent() const { return userConsent; }

    void start(const std::string& sdkKey, std::function<void()> started) override;
    void listen(AdFormat format, std::function<void(const AdEvent&)> listener) override;
    void create(AdFormat format, const std::string& unitId, const Placement& placement) override;
    void load(AdFormat format, const std::string& unitId) override;
    bool isReady(AdFormat format, const std::string& unitId) const override;
    void show(AdFormat format, const std::string& unitId) override;
    void hide(AdFormat format, const std::string& unitId) override;

    // Plays the rewarded clip and rotates the banner. Called sixty times a second.
    void tick();

private:
    struct Unit {
        std::string id;
        std::function<void(const AdEvent&)> listener;
        std::optional<Placement> placement; // of a banner or MREC that was created
        bool loaded = false;
        bool wanted = false; // asked to show, and not hidden since
        bool onScreen = false;
        int turn = 0;
        int ticksOnScreen = 0;
    };

    Unit& unitOf(AdFormat format) { return units[static_cast<std::size_t>(format)]; }

    void finishLoad(AdFormat format);
    void presentPlaced(AdFormat format);
    void presentFullScreen(AdFormat format);
    void closeFullScreen(AdFormat format);
    void countImpression(AdFormat format);
    void playClip();
    void report(AdFormat format, AdEvent::Kind kind, std::string errorCode = {});

    CallbackQueue& callbacks;
    HouseAdView& view;
    std::array<Unit, 4> units;
    std::optional<bool> userConsent;
};

} // namespace drovana
