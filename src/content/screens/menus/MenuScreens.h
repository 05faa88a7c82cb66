#pragma once

#include <initializer_list>

namespace drovana {

class Catalog;

// The front end, from a new player's first screen to the start of a match.
void addMainMenu(Catalog& catalog);
void addModeSelection(Catalog& catalog);
void addSettings(Catalog& catalog);
void addVersus(Catalog& catalog);
void addShops(Catalog& catalog);
void addTeamSelection(Catalog& catalog);
void addTeamPickers(Catalog& catalog);
void addAchievements(Catalog& catalog);
void addOnboarding(Catalog& catalog);

inline void addMenuScreens(Catalog& catalog) {
    for (const auto add : {addMainMenu, addModeSelection, addSettings, addVersus, addShops, addTeamSelection,
                           addTeamPickers, addAchievements, addOnboarding}) {
        add(catalog);
    }
}

} // namespace drovana
