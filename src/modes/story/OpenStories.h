#pragma once

#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "menus/HandOver.h"
#include "modes/story/StoryModeConstants.h"

namespace drovana {

// A story's button, on a node that is named with the story's number.
class OpenStories final : public Component {
public:
    void OnClick() const {
        StoryModeConstants::storyNumber = parseInt(node().name).value();
        handOver(*this, DataHandler::instance->Menu_SubStory);
    }
};

} // namespace drovana
