#pragma once

#include <functional>

#include "platform/services/AdNetwork.h"

namespace drovana {

// Draws the house ads. `turn` counts a format's ads from 0, so that the view can vary them.
class HouseAdView {
public:
    virtual ~HouseAdView() = default;

    // A banner or an MREC, in place of the one that shows.
    virtual void showPlaced(AdFormat format, int turn, const AdNetwork::Placement& placement) = 0;

    // Suspends the game and takes all touches until the ad is hidden.
    virtual void showFullScreen(AdFormat format, int turn, std::function<void()> close) = 0;

    // The rewarded clip has played for `elapsed` of its `length` seconds.
    virtual void showProgress(float elapsed, float length) = 0;

    virtual void hide(AdFormat format) = 0;
};

} // namespace drovana
