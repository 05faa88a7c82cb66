#include "modes/story/StoryModeConstants.h"

#include "engine/text/Format.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

std::string keyOf(int level) {
    return "Story_" + toText(StoryModeConstants::storyNumber) + "__Level_" + toText(level);
}

} // namespace

void StoryModeConstants::unlockLevel(int level) {
    Preferences::setInt(keyOf(level), 1);
    Preferences::save();
}

bool StoryModeConstants::isLevelUnlocked(int level) {
    return Preferences::getInt(keyOf(level), 0) == 1;
}

} // namespace drovana
