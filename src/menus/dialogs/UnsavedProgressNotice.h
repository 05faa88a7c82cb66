#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Tells the player once, with a toast in the menus, that the data folder takes no more saves: what is won or
// bought from then on is gone at the next start.
class UnsavedProgressNotice final : public Component {
public:
    static constexpr const char* kText = "Progress is not being saved";

private:
    void onFrame() override;

    bool isTold = false;
};

} // namespace drovana
