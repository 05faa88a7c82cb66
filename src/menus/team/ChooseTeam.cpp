/*
 * Highlights one shield and, on a touch of the play button, stores that team and loads the arena.
 * Touches are polled each frame, so a finger held on a shield selects it repeatedly with the same
 * result.
 */
#include "menus/team/ChooseTeam.h"

#include "core/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "menus/team/ShieldMenu.h"
#include "platform/Preferences.h"

namespace drovana {

void ChooseTeam::onStart() {
    select(localOrVisit == "Local" ? "Blue" : "Green");
}

void ChooseTeam::onFrame() {
    if (Input::fingers().empty()) return;
    const Layout layout;
    const Placement* hit = layout.hit(Input::fingers().front().position);
    if (!hit) return;

    for (const Ref<ShieldMenu>& shield : shields) {
        if (&shield->node() == hit->node) select(shield->nameTeam);
    }
    if (hit->node->hasTag(kPlayButtonTag)) {
        // Stored before the arena is loaded, under localOrVisit, so pickers for different sides
        // keep separate entries.
        Preferences::setString(localOrVisit, Selected);
        loadScene(scenes::kArena);
    }
}

void ChooseTeam::select(const std::string& team) {
    Selected = team;
    for (const Ref<ShieldMenu>& shield : shields) {
        shield->node().get<Picture>()->color = shield->nameTeam == team ? selectMaterial : normalMaterial;
    }
}

} // namespace drovana
