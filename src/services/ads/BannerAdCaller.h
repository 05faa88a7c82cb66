#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Asks for the banner, and keeps the MREC away, when its panel opens.
class BannerAdCaller : public Component {
public:
    bool shouldbannerAd = true;
    bool shouldNativeAd = false;

private:
    void onEnable() override;
    void onDestroy() override;
};

} // namespace drovana
