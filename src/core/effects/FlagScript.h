#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drovana {

// Hangs the flags of the two teams in the arena.
class FlagScript : public Component {
public:
    static inline Ref<FlagScript> share;

    MaterialPtr ownFlag;
    MaterialPtr OppFlag;

    // Takes the flags that are filed under the teams' indices instead of their names.
    void updateFlags();

private:
    void onCreate() override { showTeams(); }
    void onEnable() override { showTeams(); }

    void showTeams();
};

} // namespace drovana
