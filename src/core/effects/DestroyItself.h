#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// Removes an effect when it has played out; one called "Light" goes sooner.
class DestroyItself : public Component {
private:
    static constexpr float kLifetime = 5;      // seconds
    static constexpr float kLightLifetime = 3; // seconds

    void onStart() override {
        after(node().name == "Light" ? kLightLifetime : kLifetime, [this] { node().destroy(); });
    }
};

} // namespace drovana
