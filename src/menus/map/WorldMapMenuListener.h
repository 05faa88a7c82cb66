#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "modes/map/WorldTour.h"

namespace drovana {

class Label;
class Picture;

// The world tour: a map of its five continents, and for an open one the list of countries to beat in order.
class WorldMapMenuListener final : public Component {
public:
    struct Continent {
        Ref<Picture> land; // in colour, and only drawn once it is open
        Ref<Node> lock;
        Ref<Node> pointerPlace;
        Ref<Node> regionTeams;       // its close-up beside the list of countries
        std::vector<Ref<Node>> pins; // on that, by country
    };

    // All continents share these places in the list.
    struct Country {
        Ref<Node> card;
        Ref<Picture> flag;
        Ref<Label> number; // its place on the tour
        Ref<Label> name;
        Ref<Node> lock;
        Ref<Node> shade; // over the card while it is locked
    };

    static constexpr vec3 kPointerFromLock{-70, 0, 0};

    static inline Ref<WorldMapMenuListener> share;
    static inline int currentUnlockCountry = 0; // the one that the video opens
    static inline const PerRun perRun{currentUnlockCountry};

    std::array<Continent, worldtour::kContinents.size()> continents;
    std::vector<Country> countries;
    Ref<Node> continentParent;
    Ref<Node> countryList;
    Ref<Node> pointer;                // on the last open continent
    Ref<Node> teamPointer;            // on the last open country
    Ref<Node> pinGlow;                // on that country's pin
    Ref<Node> watchVideoButtonSprite; // on the next country's lock

    // Shows the continents.
    void Starter();

    // The button is named with the continent's key.
    void SelectContinent(const Node& continent);

    // The same list, for a continent whose keys count the countries from 1.
    void SelectContinentAgain(const std::string& continent);

    // The button is named with the country's index.
    void SelectCountry(const Node& country);

    void backButtonClicked();
    void watchVideoButton();
    void unlockCountry();

private:
    void onCreate() override { Starter(); }
    void onStart() override { share = this; }

    // Shows the continent's countries, or an alert and false when it is locked.
    bool enter(const std::string& continent);

    // Answers the index of the country that follows the last open one.
    int markCountries(int firstKey);
    void markLastOpen(int country);

    void onVideoWatched();
    void stopWaitingForVideo();

    int limit = 0; // countries of the continent shown
};

} // namespace drovana
