#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Has all its direct children dance the same one of three dances.
class DancingGirlsManager : public Component {
private:
    void onCreate() override;
};

} // namespace drovana
