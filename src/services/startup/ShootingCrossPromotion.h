#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// Marks an object that promotes other games. The game promotes none, so the object goes at once.
class ShootingCrossPromotion : public Component {
private:
    void onCreate() override { node().destroy(); }
};

} // namespace drovana
