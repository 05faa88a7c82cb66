#pragma once

#include "core/DataHandler.h"
#include "menus/HandOver.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {

// A developer's handlers for winning the current story level without playing it.
class TestMenuManager final : public Component {
public:
    static void winButtonClicked() { StoryModeConstants::unlockLevel(StoryModeConstants::levelNumber); }
    void backButtonClicked() const { handOver(*this, DataHandler::instance->Menu_SubStory); }
};

} // namespace drovana
