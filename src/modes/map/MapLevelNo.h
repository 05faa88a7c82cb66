#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Makes its Label show the number of the marker that it is on, which is called "Level" and that number.
class MapLevelNo final : public Component {
private:
    void onCreate() override;
    void onFrame() override;
};

} // namespace drovana
