/*
 * Assembles the menu from a backdrop, a header, the challenge catalogue and one node for
 * navigation and achievements. DataHandler::instance must be set beforehand, because the header's
 * template is read from it.
 */
#include "content/kit/Builder.h"
#include "content/scenes/Scenes.h"
#include "content/training/Challenges.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "menus/MenuManager.h"
#include "menus/achievements/AchievementAnnouncer.h"

namespace drovana {

void buildMenuScene() {
    Builder(createNode("Backdrop")).canvas(Layer::Backdrop).backdrop();
    instantiate(DataHandler::instance->Menu_Header);
    addChallengeCatalogue();
    Node& navigation = createNode("Navigation");
    navigation.add<MenuManager>();
    navigation.add<AchievementAnnouncer>();
}

} // namespace drovana
