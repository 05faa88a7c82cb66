/*
 * Fills one entry for each team of the shown story with its name and flag, and lets canPlayLevel
 * decide how its button is presented. Next hands over to OpenLevels, and back returns to the list
 * of stories.
 */
#include "modes/story/SubStoryMenuManager.h"

#include "core/DataHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "modes/story/OpenLevels.h"
#include "modes/story/StoryButtons.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {

void SubStoryMenuManager::onCreate() {
    const auto teams = StoryModeConstants::regions[StoryModeConstants::shownStory()];
    // The teams set the count, so tickSprite needs at least as many entries.
    for (int level = 0; level < std::ssize(teams); ++level) {
        Node& team = *tickSprite[level];
        team.getInChildren<Label>()->text = teams[level];
        team.findNamed("Icon")->get<Picture>()->sprite = DataHandler::instance->myflag(teams[level]);
        presentStoryButton(team, StoryModeConstants::canPlayLevel(level));
    }
}

void SubStoryMenuManager::nextButtonClicked() {
    OpenLevels::playCurrentLevel(*this);
}

void SubStoryMenuManager::backButtonClicked() {
    handOver(*this, DataHandler::instance->Menu_StoryMode);
}

} // namespace drovana
