#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace drovana {

// One bundle of the offer pop-up, and the count of videos watched toward it.
struct InAppDataCollection {
    std::string ItemName; // names the counter, so no two bundles may share one
    Sprite InAppImage;
    int InAppTotalRequiredAds = 1;

    int adCount() const;
    void SetAdCount(int count) const;
};

} // namespace drovana
