#pragma once

#include "core/Singleton.h"

namespace drovana {

// Holds one switch, of which a scene has a single copy.
class ToggleScript : public Component {
public:
    static inline Ref<ToggleScript> instance;

    bool isOn = false;

private:
    void onCreate() override { claimInstance(instance, *this); }
};

} // namespace drovana
