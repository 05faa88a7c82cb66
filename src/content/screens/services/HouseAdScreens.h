#pragma once

#include "engine/scene/Ref.h"
#include "platform/builtin/HouseAdView.h"

namespace drovana {

class FullScreenAd;
class Node;

// Draws the built-in network's ads with the game's own kit. They outlive scene loads.
class HouseAdScreens final : public HouseAdView {
public:
    void showPlaced(AdFormat format, int turn, const AdNetwork::Placement& placement) override;
    void showFullScreen(AdFormat format, int turn, std::function<void()> close) override;
    void showProgress(float elapsed, float length) override;
    void hide(AdFormat format) override;

private:
    Ref<Node>& placed(AdFormat format) { return format == AdFormat::Banner ? banner : mrec; }

    Ref<Node> banner;
    Ref<Node> mrec;
    Ref<FullScreenAd> fullScreen;
};

} // namespace drovana
