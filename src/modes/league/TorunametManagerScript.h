#pragma once

#include "core/ControllerScript.h"
#include "engine/scene/Component.h"

namespace drovana {

// A small tournament's manager, which outlives its scene while ControllerScript::isTorunament is set. The
// club league does not use it.
class TorunametManagerScript final : public Component {
public:
    ControllerScript::Names arrayOfTeams;

    static TorunametManagerScript* instance();

private:
    static inline Ref<TorunametManagerScript> mInstance;

    void onCreate() override;
};

} // namespace drovana
