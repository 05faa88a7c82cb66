#pragma once

// The screens that are opened by a path or a name of their own, and not through a field of the data hub.
namespace drovana::screens {

inline constexpr const char* kAchievements = "Menus/AchievementsMenu";
inline constexpr const char* kAchievementPopUp = "Menus/AchievementDialog";
inline constexpr const char* kBuildTeam = "Menus/BuildTeamMenu";
inline constexpr const char* kCountrySelection = "Menus/CountrySelectionMenu";
inline constexpr const char* kKnockoutLevels = "Menus/KnockoutLevelsMenu";
inline constexpr const char* kLevelMap = "Menus/LevelMapMenu";
inline constexpr const char* kMapSelection = "Menus/MapSelectionMenu";
inline constexpr const char* kStadiumSelect = "Menus/StadiumSelectMenu";
inline constexpr const char* kTeamSelect = "Menus/TeamSelectMenu";
inline constexpr const char* kTeamUpgrades = "Menus/TeamUpgradeMenu";
inline constexpr const char* kTutorGuide = "Menus/TutorGuide";
inline constexpr const char* kTutorialPages = "Menus/TutorialMenu";
inline constexpr const char* kVersus = "Menus/VersusMenu";
inline constexpr const char* kWorldCupMatchEnd = "Menus/WorldCupMatchEndMenu";
inline constexpr const char* kWorldCupResult = "Menus/WorldCupFinalDialog";
inline constexpr const char* kWorldMap = "Menus/WorldMapMenu";

} // namespace drovana::screens
