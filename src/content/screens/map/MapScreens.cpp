/*
 * Builds the level map, the choice of a map and the choice of a country, and registers them in the
 * catalog together with the world tour. Each builder attaches its menu component first, because
 * the buttons' actions and the fields filled in later refer to it. The sample functions put the
 * game's shared mode, team and level state in place for a screen. The level map and the country
 * grid both take their number of entries from kLevelCount.
 */
#include "content/screens/map/MapScreens.h"

#include "core/ControllerScript.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "menus/ScreenNames.h"
#include "menus/home/EnterMode.h"
#include "menus/map/CountrySelectionButtonListener.h"
#include "menus/map/CountrySelectionMenuListener.h"
#include "menus/map/MapSelectionMenuListener.h"
#include "modes/map/LevelMap.h"
#include "modes/map/LevelSelectionManager.h"
#include "modes/map/MapLevelNo.h"
#include "modes/map/MapMenuListner.h"

namespace drovana {

using namespace theme;

namespace {

constexpr int kLargestMap = 5;
constexpr int kLevelCount = 13; // as many as the largest map has countries
constexpr float kDotPitch = 18;
constexpr float kBandHeight = 0.54F; // the share of a close-up that a map's card shows

// The level map's markers, from the middle of the picture with y upwards.
constexpr std::array<vec2, kLevelCount> kTrail{{
    {-450, 160},
    {-340, 90},
    {-270, -10},
    {-205, -135},
    {-120, -45},
    {-35, 40},
    {55, -75},
    {70, 130},
    {190, 175},
    {220, 50},
    {345, 130},
    {375, -5},
    {445, -130},
}};

void addTrailDots(Builder map, vec2 from, vec2 to) {
    // Rounding down keeps the dots at least kDotPitch apart. The first leg is about 130 long, so
    // it gets 7 steps and six dots some 18.6 apart. The loop leaves out both ends, where the
    // markers stand, and a leg shorter than one pitch gets no dots and no division by zero.
    const int steps = static_cast<int>(glm::distance(from, to) / kDotPitch);
    for (int step = 1; step < steps; ++step) {
        const vec2 place = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        map.stack().size(8, 8).plate(flat(kWhite, kRound)).node().local.position = vec3(place, 0);
    }
}

// Levels count from 1 and kTrail from 0, so number must lie between 1 and kLevelCount. The click
// passes on the number itself, not the index.
Builder addMarker(Builder map, LevelMap& levels, int number) {
    const Builder marker = map.stack().named("Level" + toText(number)).size(70, 70);
    marker.plate(raised(kOrange, kRound)).onClick(ACTION(levels, selectLevel, number));
    marker.node().local.position = vec3(kTrail[number - 1], 0);
    const Builder lock = marker.stack().named("Lock").plate(raised(Color::hex(0xD9C6A5), kRound));
    lock.mark(Icon::Lock, kNavy, 28).at(kBottomRight, {6, 4});
    marker.heading("", 42).margin({0, 0, 0, 4}).attach<MapLevelNo>();
    return marker;
}

void buildLevelMap(Builder ui) {
    auto& menu = ui.attach<MapMenuListner>();
    const Frame screen = ui.screen("Level map");
    screen.back(ACTION(menu, backButton));

    const Builder map = addWorldPicture(screen);
    auto& levels = map.attach<LevelMap>();
    // Thirteen markers have twelve legs between them, hence the start at 1. The markers are pushed
    // in ascending order, so level 1 is markers[0].
    for (int leg = 1; leg < kLevelCount; ++leg) addTrailDots(map, kTrail[leg - 1], kTrail[leg]);
    for (int number = 1; number <= kLevelCount; ++number)
        levels.markers.push_back(addMarker(map, levels, number));
    levels.token = map.picture(Assets::sprite("map/pointer")).size(52, 68).at(kCentre, {0, -62});
    // The stored value is one less than the number of open levels: 4 gives 5.
    levels.openLevels = LevelSelectionManager::highestUnlockedCountryForMap(kLargestMap) + 1;
    menu.map = levels;
}

void buildMapSelection(Builder ui) {
    auto& menu = ui.attach<MapSelectionMenuListener>();
    const Frame screen = ui.screen("Choose a map");
    screen.back(ACTION(menu, backButtonClicked));

    const Builder grid = screen.grid(3);
    const auto addMap = [&](const char* title, const std::string& continent, float top, Action open) {
        Sprite band = Assets::sprite("map/close" + continent);
        // The caller gives top as the share cut off above the band, while the area is measured
        // from the picture's bottom. For North America, 1 - 0.02 - 0.54 = 0.44, so the band runs
        // from 0.44 to 0.98. A top above 0.46 would make the start negative and leave the picture.
        band.area = Rect::at({0, 1 - top - kBandHeight}, {1, kBandHeight});
        const Builder card = grid.card(std::move(open)).named(title).fill().asColumn(6).padding({8, 8, 8, 6});
        card.picture(band).cover().rounded(10);
        card.heading(title, 38);
    };
    // The two Americas share one picture and differ in the band they show of it.
    addMap("North America", "America", 0.02F, ACTION(menu, oneButtonClicked));
    addMap("South America", "America", 0.45F, ACTION(menu, twoButtonClicked));
    addMap("Africa", "Africa", 0.2F, ACTION(menu, threeButtonClicked));
    addMap("Oceania", "Oceania", 0.32F, ACTION(menu, fourButtonClicked));
    addMap("Asia", "Asia", 0.14F, ACTION(menu, fiveButtonClicked));
    addMap("Europe", "Europe", 0.3F, ACTION(menu, sixButtonClicked));
}

void buildCountrySelection(Builder ui) {
    auto& menu = ui.attach<CountrySelectionMenuListener>();
    const Frame screen = ui.screen("Choose a country");
    screen.back(ACTION(menu, backButtonClicked));

    const Builder grid = screen.stack().plate(kPanel).padding(kPadding).grid(5);
    // The grid has a card for each country of the largest map, whichever map is selected. The
    // captions stay empty here, and the menu gets the grid as the parent of the cards.
    for (int index = 0; index < kLevelCount; ++index) {
        const Builder card = grid.card().height(148).asColumn(6);
        auto& country = card.attach<CountrySelectionButtonListener>();
        country.flag = card.onClick(ACTION(country, OnClick)).flag(108);
        country.caption = card.heading("");
    }
    menu.countryButtonsParent = grid;
}

void sampleTour() {
    enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::WORLDMAP);
}

// These maps choose no opponent, so what follows them is a quick match.
void sampleMaps() {
    enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::QUICK_MATCH);
    ControllerScript::team2Name = "Spain";
    // Goes through the manager's instance, so that must exist before this runs. The largest map is
    // the one that needs every card and marker.
    LevelSelectionManager::instance->selectedMapNumber = kLargestMap;
}

void sampleLevels() {
    sampleMaps();
    // Comes after sampleMaps, which selects the same map. The 4 leaves the level map with five
    // open levels and the other eight closed.
    LevelSelectionManager::setHighestUnlockedCountryForMap(kLargestMap, 4);
}

} // namespace

void addMapScreens(Catalog& catalog) {
    catalog.addScreen({screens::kWorldMap, buildWorldMap, scenes::kMenus, sampleTour});
    catalog.addScreen({screens::kLevelMap, buildLevelMap, scenes::kMenus, sampleLevels});
    catalog.addScreen({screens::kMapSelection, buildMapSelection, scenes::kMenus, sampleMaps});
    catalog.addScreen({screens::kCountrySelection, buildCountrySelection, scenes::kMenus, sampleMaps});
}

} // namespace drovana
