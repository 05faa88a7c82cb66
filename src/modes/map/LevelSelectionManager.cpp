/*
 * Keeps the player's progress on the maps in the preferences, with a key for each value. The
 * static methods read and write it there, while the instance holds the current choices.
 * teamsForContinent ties the parts together: resetting and unlocking everything both walk the maps
 * through its lists and so cover the same countries.
 */
#include "modes/map/LevelSelectionManager.h"

#include "core/Singleton.h"
#include "engine/text/Format.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

// Stored progress is found by these texts, so changing one leaves the earlier values unread.
constexpr const char* kOwnTeamKey = "SELECTED_OWN_TEAM";
constexpr const char* kHighestMapKey = "HIGHEST_UNLOCKED_MAP";

std::string highestCountryKey(int map) {
    return "HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_" + toText(map);
}

std::string starsKey(std::string_view country) {
    return "STARS_" + std::string(country);
}

} // namespace

void LevelSelectionManager::onCreate() {
    // Only the component that wins the claim is kept across scenes.
    if (claimInstance(instance, *this)) node().keepAcrossScenes();
}

std::vector<std::string> LevelSelectionManager::teamsForContinent(int continent) {
    // A country's number is its place in the list, from 0, and its code is part of the key of its
    // stars. Reordering a list shifts what the stored highest country means, and renaming a code
    // loses its stars.
    switch (continent) {
        case 0: return {"USA", "MEX"};
        case 1: return {"HON", "CRC", "COL", "ECU", "BRA", "CHI", "URU", "ARG"};
        case 2: return {"ALG", "GHA", "NGA", "CIV", "CMR"};
        case 3: return {"AUS"};
        case 4: return {"IRN", "JPN", "KOR"};
        case 5:
            return {"RUS", "ENG", "NED", "GER", "BEL", "FRA", "SUI",
                    "CRO", "BIH", "ESP", "POR", "ITA", "GRE"};
        default: return std::vector<std::string>(2);
    }
}

std::string LevelSelectionManager::selectedOwnTeam() {
    return Preferences::getString(kOwnTeamKey);
}

void LevelSelectionManager::setSelectedOwnTeam(std::string_view teamName) {
    Preferences::setString(kOwnTeamKey, teamName);
    Preferences::save();
}

int LevelSelectionManager::highestUnlockedMap() {
    return Preferences::getInt(kHighestMapKey);
}

void LevelSelectionManager::setHighestUnlockedMap(int mapNumber) {
    Preferences::saveInt(kHighestMapKey, mapNumber);
}

int LevelSelectionManager::highestUnlockedCountryForMap(int mapNumber) {
    return Preferences::getInt(highestCountryKey(mapNumber));
}

void LevelSelectionManager::setHighestUnlockedCountryForMap(int mapNumber, int countryNumber) {
    Preferences::saveInt(highestCountryKey(mapNumber), countryNumber);
}

int LevelSelectionManager::getStarsForCountry(std::string_view countryName) {
    return Preferences::getInt(starsKey(countryName));
}

void LevelSelectionManager::setStarsForCountry(std::string_view countryName, int stars) {
    if (stars > getStarsForCountry(countryName)) Preferences::setInt(starsKey(countryName), stars);
}

void LevelSelectionManager::resetLevelData() {
    selectedOwnCountry.clear();
    selectedOponentCountry.clear();
    Preferences::erase(kHighestMapKey);
    Preferences::erase(kOwnTeamKey);
    // The constant is the number of the last map, so the loop includes it and covers 0 to 5.
    for (int map = 0; map <= totalNumberOfMaps; ++map) {
        Preferences::erase(highestCountryKey(map));
        for (const std::string& country : teamsForContinent(map)) Preferences::erase(starsKey(country));
    }
}

void LevelSelectionManager::unlockAllItems() {
    // It lives until the method returns, so all the writes below fall within it.
    const Preferences::Transaction transaction;
    setHighestUnlockedMap(totalNumberOfMaps);
    for (int map = 0; map <= totalNumberOfMaps; ++map) {
        const std::vector<std::string> countries = teamsForContinent(map);
        // Country numbers count from 0, so the 13 countries of map 5 give 12.
        setHighestUnlockedCountryForMap(map, static_cast<int>(countries.size()) - 1);
        for (const std::string& country : countries) setStarsForCountry(country, kMostStars);
    }
}

} // namespace drovana
