#pragma once

#include "engine/scene/Scene.h"
#include "services/ads/AdController.h"

namespace drovana {

// Shows the banner when its panel opens.
class BannerAdController : public Component {
private:
    void onEnable() override {
        if (auto* ads = findWithTag<AdController>("UI")) ads->ShowBannerAd();
    }
};

} // namespace drovana
