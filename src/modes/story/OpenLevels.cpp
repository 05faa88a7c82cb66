/*
 * Takes a level's number from its button's name, looks up the opponent and opens the versus
 * screen.
 */
#include "modes/story/OpenLevels.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "menus/HandOver.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {

void OpenLevels::OnClick() const {
    StoryModeConstants::levelNumber = parseInt(node().name).value();
    playCurrentLevel(*this);
}

void OpenLevels::playCurrentLevel(const Component& from) {
    const int story = StoryModeConstants::shownStory();
    const int level = StoryModeConstants::levelNumber;
    // shownStory() replaces an unknown story with the last one, so a story number of 7 gives 4,
    // and the comparison fails.
    if (story == StoryModeConstants::storyNumber && level >= 0 &&
        level < StoryModeConstants::region_teamCounts[story])
        ControllerScript::team2Name = StoryModeConstants::regions[story][level];
    handOver(from, DataHandler::instance->Menu_Versus);
}

} // namespace drovana
