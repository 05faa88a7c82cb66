#pragma once

#include <array>
#include <span>

#include "engine/scene/PerRun.h"

namespace drovana {

// The five stories, the opponents of their levels, and which levels have been won.
class StoryModeConstants {
public:
    static constexpr std::array region_0{"Angola", "Ivory Coast", "Senegal", "Egypt", "South Africa"};
    static constexpr std::array region_1{"Turkey", "Germany", "France", "Spain"};
    static constexpr std::array region_2{"Fiji", "PNG", "Newzealand", "Australia"};
    static constexpr std::array region_3{"South Korea", "India", "Pakistan", "Russia", "China"};
    static constexpr std::array region_4{"Jamaica", "Canada", "Argentina", "Mexico", "USA"};

    // By story number.
    static constexpr std::array<std::span<const char* const>, 5> regions{region_0, region_1, region_2,
                                                                         region_3, region_4};
    static constexpr std::array<int, 5> region_teamCounts{region_0.size(), region_1.size(), region_2.size(),
                                                          region_3.size(), region_4.size()};

    // The story being shown or played, and the level within it, both counted from 0.
    static inline int storyNumber = 0;
    static inline int levelNumber = 0;

    // A level of the current story counts as unlocked once it has been won.
    static void unlockLevel(int level);
    static bool isLevelUnlocked(int level);
    static bool canPlayLevel(int level) { return level == 0 || isLevelUnlocked(level - 1); }
    static int levelsWon();

    // The story number, or the last story's when there is no such story.
    static int shownStory();

private:
    static inline const PerRun perRun{storyNumber, levelNumber};
};

} // namespace drovana
