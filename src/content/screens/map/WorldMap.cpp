/*
 * Builds the world tour: a map of the world with a button per continent, and a list that pairs a
 * continent's close-up with a grid of country cards. Both halves fill in the fields of one
 * WorldMapMenuListener, which the buttons call back. Continents are matched by their index in
 * kContinents across the stops, the lands, the buttons and the close-ups, so that order must stay
 * the same everywhere. The atlas turns degrees into fractions of a picture, and the team lists say
 * which countries get a dot or a pin.
 */
#include "content/screens/map/Atlas.h"
#include "content/screens/map/MapScreens.h"
#include "core/ControllerScript.h"
#include "core/effects/ScalePopEffet.h"
#include "engine/Assets.h"
#include "engine/text/Format.h"
#include "menus/map/WorldMapMenuListener.h"

namespace drovana {

using namespace theme;
using Menu = WorldMapMenuListener;
using worldtour::kContinents;

namespace {

// The level map uses this picture too, and its trail is given in units from the middle. The
// markers reach 485 sideways and 210 up, within the half size of 612 by 260; a smaller picture
// would need a new trail.
constexpr vec2 kWorldSize{1224, 520};
constexpr float kCloseUpSize = 520;
constexpr float kMapRadius = 20;
constexpr int kMostCountries = 12;
constexpr vec2 kBesideFlag{0, -16};

// Where each continent's button stands, in degrees, and the colour of its land.
struct Stop {
    vec2 place;
    Color color;
};

// In the order of kContinents, since addContinentButton reads both with one index.
constexpr std::array<Stop, kContinents.size()> kStops{{
    {{-124, 2}, kOrange},
    {{-12, -41}, Color::hex(0xD99A12)},
    {{83, -32}, kTeal},
    {{166, 22}, kRed},
    {{-40, 34}, kPurple},
}};

Builder addFramedPicture(Builder parent, const std::string& name, vec2 size) {
    const Builder frame = parent.stack().size(size.x, size.y).plate(kPanel);
    // Stretching makes the picture fill its frame exactly, so that a fraction from the atlas is
    // the same fraction of the frame. Cropping or letterboxing would shift the pins and dots off
    // their countries.
    Ref<Picture>(frame.picture(Assets::sprite(name)).rounded(kMapRadius))->fit = Picture::Fit::Stretch;
    // The border is a plate of its own, added after the picture so that the picture does not cover
    // it.
    frame.stack().plate({.radius = kMapRadius, .borderWidth = 2, .borderColor = kCard.borderColor});
    return frame;
}

void addDot(Builder map, vec2 at, float size) {
    map.stack()
        .size(size, size)
        .centredOn(at)
        .plate({.top = kWhite, .radius = kRound, .borderWidth = 2, .borderColor = kNight});
}

void addContinentButton(Builder map, Menu& menu, int index) {
    const std::string key(kContinents[index]);
    const Stop& stop = kStops[index];
    const Builder button = map.row(8).named(key).size(kFit, kButtonHeight).padding({10, 0, 16, 5});
    // For the first stop, (-124, 2) becomes (56 / 375, 84 / 146), about (0.15, 0.58) of the map,
    // or 183 from the left and 299 from the top.
    button.centredOn(atlas::kWorld.fractionOf(stop.place)).plate(raised(stop.color));
    // std::ref hands over the node itself; without it the bound argument would be a copy.
    button.onClick(ACTION(menu, SelectContinent, std::ref(button.node())));
    button.heading(toText(index + 1), 30).size(40, 40).plate(flat(kNight.withAlpha(0.4F), kRound));
    button.heading(key, 36);

    const Builder lock = button.stack().named("Lock").floating().plate(flat(kNight.withAlpha(0.45F)));
    lock.mark(Icon::Lock, Color::hex(0x4A5F96), 42).at(kMiddleLeft, {9, -2});
    // The menu's continents are indexed here and not appended, so there must already be an entry
    // for this index.
    menu.continents[index].lock = lock;
    menu.continents[index].pointerPlace = button.stack().floating();
}

void addContinents(Builder screen, Menu& menu) {
    const Builder map = addWorldPicture(screen);
    menu.continentParent = map;
    // The lands, the dots, the buttons and the pointer go on in separate passes. In a single loop,
    // a later continent's land would come after the dots and buttons of an earlier one.
    for (std::size_t index = 0; index < kContinents.size(); ++index) {
        Ref<Picture>& land = menu.continents[index].land;
        land = map.picture(Assets::sprite("map/" + std::string(kContinents[index])));
        land->fit = Picture::Fit::Stretch;
    }
    for (const std::string_view continent : kContinents) {
        // The atlas must know every team listed here, as placeOf throws for an unknown name.
        for (const std::string& country : ControllerScript::teamsOf(continent))
            addDot(map, atlas::kWorld.fractionOf(atlas::placeOf(country)), 10);
    }
    for (int index = 0; index < std::ssize(kContinents); ++index) addContinentButton(map, menu, index);

    const Builder pointer = map.picture(Assets::sprite("map/pointer")).size(52, 68).at(kTop, {0, -64});
    pointer.attach<ScalePopEffet>();
    menu.pointer = pointer;
}

// A small flag on a stem. Answers a place under the flag, for the glow.
Builder addPin(Builder map, vec2 at, const std::string& country) {
    // The pin has no size, so its parts are placed by their offset from the country's exact point.
    // The stem reaches from that point to 14 above it, and the flag's plate from 8 to 36 above, so
    // the two overlap by 6.
    const Builder pin = map.stack().size(0, 0).centredOn(at);
    const vec2 head{0, -22};
    // Added before the plate, which is what puts the glow under the flag.
    const Builder glowPlace = pin.stack().size(0, 0).centredOn(kCentre, head);
    pin.stack().size(3, 14).centredOn(kCentre, {0, -7}).plate(flat(kWhite, 0));
    addDot(pin, kCentre, 10);
    const Builder plate = pin.stack().size(36, 28).centredOn(kCentre, head);
    plate.plate({.top = kWhite, .radius = 5, .shadowSize = 6}).flag(32, Assets::sprite("Flags/" + country));
    return glowPlace;
}

void addCloseUp(Builder parent, Menu::Continent& continent, const std::string& key) {
    const Builder map = addFramedPicture(parent, "map/close" + key, vec2(kCloseUpSize));
    // The pins follow the order of the team list, so a pin's index is its team's index there.
    for (const std::string& country : ControllerScript::teamsOf(key))
        continent.pins.push_back(addPin(map, atlas::onCloseUp(key, country), country));
    map.heading(key, 38).size(kFit, 52).padding({24, 0}).plate(kGlass).at(kBottomRight, {-14, -14});
    continent.regionTeams = map;
}

// The lock stands as far to the right as the team pointer is put to its left, which makes that a frame round
// the card.
Menu::Country addCountry(Builder grid, Menu& menu, int index) {
    const Builder card = grid.card().named(toText(index)).fill().padding(0);
    card.onClick(ACTION(menu, SelectCountry, std::ref(card.node())));
    // The 44 left free at the bottom is the height of the row of words below.
    const Builder flag = card.flag().fill().margin({12, 12, 74, 44});
    const Builder words = card.row(8).height(44).at(kBottom).padding({12, 0});
    const Builder number = words.heading(toText(index + 1), 30).color(kGold);
    const Builder name = words.heading("", 30).width(kFit);

    const Builder play = card.mark(Icon::Play, kGreen, 46).at(kCentre, kBesideFlag);
    // The shade comes after the play mark and before the lock, so it dims the one and not the
    // other. Both marks stand at the same spot.
    const Builder shade = card.stack().plate(flat(kNight.withAlpha(0.5F)));
    const Builder lock = card.mark(Icon::Lock, Color::hex(0x3A4C7E), 48).at(kCentre, kBesideFlag);
    play.node().local.position = lock.node().local.position = -Menu::kPointerFromLock;
    return {card, flag, number, name, lock, shade};
}

void addCountries(Builder screen, Menu& menu) {
    const Builder list = screen.row().named("Countries");
    menu.countryList = list;
    // The close-ups of all the continents lie on top of each other in this one square.
    const Builder closeUps = list.stack().size(kCloseUpSize, kCloseUpSize);
    for (std::size_t index = 0; index < kContinents.size(); ++index)
        addCloseUp(closeUps, menu.continents[index], std::string(kContinents[index]));

    // The close-up, one gap and this panel add up to the width of the world picture.
    const Builder panel = list.stack().size(kWorldSize.x - kCloseUpSize - kGap, kCloseUpSize).plate(kPanel);
    const Builder grid = panel.padding(kGap).grid(3, 12);
    for (int index = 0; index < kMostCountries; ++index)
        menu.countries.push_back(addCountry(grid, menu, index));

    // The video button, the pointer and the glow exist once for the whole grid. They are children
    // of the panel, not of the grid, so they take up no cell.
    menu.watchVideoButtonSprite =
        panel.roundButton(Icon::Video, ACTION(menu, watchVideoButton), kPurple).at(kCentre, kBesideFlag);
    menu.teamPointer = panel.stack().plate(outlined(kOrange));
    const Builder glow = panel.stack().size(54, 46).centredOn(kCentre);
    glow.plate({.top = kGreen, .radius = 12, .shadowSize = 16, .shadowColor = kWhite})
        .attach<ScalePopEffet>();
    menu.pinGlow = glow;
}

} // namespace

Builder addWorldPicture(Builder parent) {
    return addFramedPicture(parent, "map/world", kWorldSize);
}

void buildWorldMap(Builder ui) {
    auto& menu = ui.attach<Menu>();
    const Frame screen = ui.screen("World tour");
    screen.back(ACTION(menu, backButtonClicked));
    screen.footerLeft.icon(Icon::MapMarker, 30).color(kGold);
    screen.footerLeft.caption("Beat a nation, or watch a video,\nto open the next one.")
        .grow()
        .left()
        .wrapped()
        .color(kWhite);
    addContinents(screen, menu);
    addCountries(screen, menu);
}

} // namespace drovana
