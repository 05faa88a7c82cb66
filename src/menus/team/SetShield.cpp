/*
 * Reads the stored preference once on start and appends it to "Textures/Shield_"; a name without a
 * texture leaves the picture empty.
 */
#include "menus/team/SetShield.h"

#include "engine/Assets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "platform/Preferences.h"

namespace drovana {

void SetShield::onStart() {
    const std::string name = "Textures/Shield_" + Preferences::getString(localOrVisiting);
    node().get<Picture>()->sprite = Assets::findTexture(name) ? Assets::sprite(name) : Sprite{};
}

} // namespace drovana
