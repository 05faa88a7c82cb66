/*
 * Turns through a list of pages by keeping one index and showing just the page that matches it; a
 * press on the last page records the tutorial as viewed, hides the screen and then tells the
 * listeners.
 */
#include "menus/onboarding/TutorialManager.h"

#include "core/ControllerScript.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace drovana {

void TutorialManager::onCreate() {
    constexpr vec3 kNudge{30, 0, 0}; // units
    moveFrom(*nextButton, kNudge, {.duration = 1, .loop = Tween::Loop::Repeat});
    showPage();
}

void TutorialManager::nextButtonClicked() {
    // Adding to the index avoids `size() - 1`, which would wrap round on an empty list.
    if (indexOfTutorialItem + 1 < arrayOfTutorialItems.size()) {
        ++indexOfTutorialItem;
        showPage();
        return;
    }
    ControllerScript::userHasViewedTutorial();
    node().root().setActive(false);
    viewed.raise();
}

void TutorialManager::showPage() {
    for (std::size_t page = 0; page < arrayOfTutorialItems.size(); ++page) {
        arrayOfTutorialItems[page]->setActive(page == indexOfTutorialItem);
    }
}

} // namespace drovana
