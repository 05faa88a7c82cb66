#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

// The choices and the stored progress on the six maps of country codes. It survives scene loads.
class LevelSelectionManager final : public Component {
public:
    static constexpr int totalNumberOfMaps = 5; // the number of the last one, as they count from 0
    static constexpr int kMostStars = 3;

    static inline Ref<LevelSelectionManager> instance;

    std::string selectedOwnCountry;
    std::string selectedOponentCountry;
    int selectedMapNumber = 0;

    // Two empty names for a map that does not exist.
    static std::vector<std::string> teamsForContinent(int continent);

    static std::string selectedOwnTeam();
    static void setSelectedOwnTeam(std::string_view teamName);
    static int highestUnlockedMap();
    static void setHighestUnlockedMap(int mapNumber);
    static int highestUnlockedCountryForMap(int mapNumber);
    static void setHighestUnlockedCountryForMap(int mapNumber, int countryNumber);
    static int getStarsForCountry(std::string_view countryName);

    // Stars never fall.
    static void setStarsForCountry(std::string_view countryName, int stars);

    void resetLevelData();
    static void unlockAllItems();

private:
    void onCreate() override;
    void onStart() override { selectedOwnCountry = selectedOwnTeam(); }
};

} // namespace drovana
