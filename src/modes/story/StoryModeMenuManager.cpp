/*
 * Fills in the list of stories once, when the menu is created. The stories are walked in order
 * because isOpen carries the result of one story to the next, beginning with an open first story.
 */
#include "modes/story/StoryModeMenuManager.h"

#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "modes/story/StoryButtons.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {

void StoryModeMenuManager::onCreate() {
    bool isOpen = true;
    for (int story = 0; story < std::ssize(progressBar); ++story) {
        // levelsWon() is given no story, so the shared storyNumber must be set first. It stays at
        // the last story after the loop.
        StoryModeConstants::storyNumber = story;
        const int won = StoryModeConstants::levelsWon();
        const int levels = StoryModeConstants::region_teamCounts[story];
        const float progress = static_cast<float>(won) / static_cast<float>(levels);

        Node& bar = *progressBar[story];
        bar.getInChildren<Slider>()->setValue(progress);
        bar.getInChildren<Label>()->text = toText(progress * 100, 0) + " %";
        presentStoryButton(bar, isOpen);
        lockers[story]->setActive(!isOpen);
        if (!isOpen) bar.destroy();
        // With 3 of 4 levels won the bar reads 75 % and the next story stays locked; 4 of 4 opens
        // it.
        isOpen = won == levels;
    }
}

void StoryModeMenuManager::backButtonClicked() {
    handOver(*this, DataHandler::instance->Menu_Main);
}

} // namespace drovana
