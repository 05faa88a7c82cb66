/*
 * Stores each won level as a 1 under its story and level, such as "Story_2__Level_3", and counts
 * them.
 */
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

int StoryModeConstants::levelsWon() {
    int won = 0;
    for (int level = 0; level < region_teamCounts[shownStory()]; ++level)
        won += isLevelUnlocked(level) ? 1 : 0;
    return won;
}

int StoryModeConstants::shownStory() {
    constexpr int kLast = regions.size() - 1;
    // Story 4 fails the comparison too, but the fallback is also 4, just as for -1 or 9.
    return storyNumber >= 0 && storyNumber < kLast ? storyNumber : kLast;
}

} // namespace drovana
