/*
 * Builds the kit, stadium and ball shops from one template that is driven by a ShopLook each. The
 * template attaches the shop, adds the preview and creates a card for each ware, but leaves the
 * cards without an action. The kit and ball shops then bind them by item number, whereas the
 * stadium shop passes the card's node. An item's number is its place in the table of wares, and
 * the shop's items, its buttons, the thumbnails and the node names all follow it, so they must
 * stay in step.
 */
#include <array>
#include <span>

#include "content/kit/Builder.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/text/Format.h"
#include "menus/ScreenNames.h"
#include "menus/shops/BallSelectionListiner.h"
#include "menus/shops/KitSelectionListiner.h"
#include "menus/shops/StadiumSelectionListiner.h"

namespace drovana {
namespace {

using namespace theme;

// A ware's place in its table also picks its thumbnail. Inserting one in the middle renumbers
// those after it, and their pictures have to be renumbered with them.
struct Ware {
    const char* name;
    int price; // coins; item 1 of each shop is owned from the start
};

// By item number.
constexpr std::array<Ware, 13> kKits{{
    {"Red Alert", 100},
    {"Home Blue", 100},
    {"Sailor", 150},
    {"Black Gold", 200},
    {"Hornet", 250},
    {"Evergreen", 300},
    {"Ultraviolet", 350},
    {"Sunset", 400},
    {"Glacier", 500},
    {"Flamingo", 600},
    {"Voltage", 700},
    {"Heritage", 850},
    {"Steel", 1000},
}};
constexpr std::array<Ware, 4> kStadiums{{
    {"Seaside Court", 250},
    {"Capital Arena", 100},
    {"Midnight Dome", 600},
    {"Royal Garden", 1000},
}};
constexpr std::array<Ware, 7> kBalls{{
    {"Classic", 100},
    {"Pro Court", 100},
    {"All-Star", 200},
    {"Street Lime", 300},
    {"Candy", 450},
    {"Fireball", 700},
    {"Solid Gold", 1000},
}};

// How one shop differs from the other two.
struct ShopLook {
    int step; // on the way from the versus screen to the match
    const char* title;
    const char* pictures; // the start of the thumbnails' names
    // A view that does not own the wares. It stays valid because the tables are constants that
    // live as long as the program.
    std::span<const Ware> wares;
    int columns;
    float previewWidth;
    Color color;
};

// The values go by position, in the order of ShopLook's fields. With 5 columns the 13 kits make
// rows of 5, 5 and 3.
constexpr ShopLook kKitShop{0, "Choose your kit", "kits/thumb", kKits, 5, 400, kPurple};
constexpr ShopLook kStadiumShop{1, "Choose a stadium", "floors/thumb", kStadiums, 2, 580, kBlue};
constexpr ShopLook kBallShop{2, "Choose a ball", "balls/thumb", kBalls, 4, 440, kTeal};

// The names stand in the order of ShopLook::step, so current indexes this list: 0 for Kit, 1 for
// Stadium and 2 for Ball.
void addSteps(Builder footer, int current) {
    constexpr std::array kSteps{"Kit", "Stadium", "Ball"};
    const Builder steps = footer.row(10).size(kFit, 52).plate(kGlass).padding({22, 0});
    for (int step = 0; step < std::ssize(kSteps); ++step) {
        if (step > 0) steps.icon(Icon::Next, 18).color(kMuted);
        // Gold marks the current step, white those done and grey those ahead. With current at 1,
        // Kit is white, Stadium gold and Ball grey.
        steps.heading(kSteps[step], 30).color(step == current ? kGold : step < current ? kWhite : kMuted);
    }
}

ItemShop::Preview addPreview(Builder panel, const ShopLook& look) {
    const Builder stage = panel.stack().grow().padding(20);
    stage.spotlight(look.color);
    const Builder picture = stage.picture().rounded(10);
    const Builder name = panel.title("");

    // The owned mark and the offer share one stack of fixed height, so switching between them does
    // not move the rest of the panel.
    const Builder state = panel.stack().height(48);
    const Builder owned = state.row(10);
    owned.mark(Icon::Check, kGreen, 32);
    owned.heading("Selected", 30).color(kGreen);
    const Builder offer = state.row(12);
    const Builder price = offer.priceTag("");
    offer.caption("Tap it again to buy");
    // The priceTag field gets the whole offer row, including the hint to tap again, while price
    // refers to the tag inside it.
    return {.picture = picture, .name = name, .ownedMark = owned, .priceTag = offer, .price = price};
}

ItemShop::ItemButton addItemButton(Builder card) {
    constexpr float kStripHeight = 40; // under the picture, for the price or the state
    card.fill().padding(8);
    // The bottom margin of 40 + 2 = 42 keeps the picture clear of the strip that shows the price,
    // In use or Owned.
    const Builder avatar = card.picture().margin({0, 0, 0, kStripHeight + 2}).rounded(8);
    const Builder lock = card.mark(Icon::Lock, kNight, 34).at(kTopRight);

    const Builder selected = card.selectedMark();
    selected.heading("In use", 28).color(kOrange).height(kStripHeight).at(kBottom, {0, -8});
    const Builder price = card.priceTag("").at(kBottom);
    // Just a green frame over the card so far. The buy strip is put in afterwards, by bindByNumber
    // or by the stadium shop.
    const Builder confirmation = card.stack().floating().plate(theme::outlined(kGreen)).padding(8);
    const Builder owned = card.heading("Owned", 28).color(kMuted).height(kStripHeight).at(kBottom);
    // The price tag fills two fields of ItemButton, so both refer to the same node.
    return {avatar, lock, selected, price, price, confirmation, owned};
}

// Raised by 44, its own height, from the bottom of its place, which leaves the price at the foot
// of the card uncovered.
Builder addBuyStrip(Builder place) {
    const Builder strip = place.row(8)
                              .height(44)
                              .maxSize(190, 44)
                              .at(kBottom, {0, -44})
                              .plate(raised(kGreen, 10))
                              .padding({0, 0, 0, 4});
    strip.icon(Icon::Cart, 20);
    strip.heading("Buy", 30);
    return strip;
}

// Leaves the grid's buttons to be bound.
template <class Shop>
Shop& addShop(Builder ui, const ShopLook& look, const char* nextText, Icon nextIcon) {
    // The shop has to be attached first, since the back and next actions are bound to it.
    auto& shop = ui.attach<Shop>();
    const Frame screen = ui.screen(look.title);
    screen.back(ACTION(shop, back));
    screen.next(nextText, ACTION(shop, next), nextIcon);
    // The stadium and ball shops always show the steps. The kit shop shows them just before a
    // match, because it also opens on its own.
    if (look.step > 0 || ItemShop::isBeforeMatch()) addSteps(screen.footerLeft, look.step);

    shop.preview = addPreview(screen.panel().width(look.previewWidth).padding(12), look);
    const Builder grid = screen.grid(look.columns, 12).justify(0);
    for (int item = 0; item < std::ssize(look.wares); ++item) {
        const Ware& ware = look.wares[item];
        // The number is appended to the start of the name, so kit 3 uses the sprite kits/thumb3
        // and its card is named 3. Items and buttons are pushed in the same pass, which keeps
        // their indices equal.
        shop.items.push_back({ware.name, Assets::sprite(look.pictures + toText(item)), ware.price});
        shop.allbuttons.push_back(addItemButton(grid.card().named(toText(item))));
    }
    return shop;
}

// Finds the card as the parent of its confirmation frame. This works because addItemButton puts
// the frame directly on the card; with a node in between, clicks would be bound to the wrong one.
Builder cardOf(const ItemShop::ItemButton& button) {
    return *button.confirmation->parent();
}

// Passes the index that items and allbuttons share, and gives each card a buy strip of its own.
void bindByNumber(ItemShop& shop) {
    for (int item = 0; item < std::ssize(shop.allbuttons); ++item) {
        cardOf(shop.allbuttons[item]).onClick(ACTION(shop, onkitClicked, item));
        addBuyStrip(*shop.allbuttons[item].confirmation);
    }
}

void buildKitShop(Builder ui) {
    // Before a match the button leads on to the next step; otherwise it reads Done with a check
    // mark.
    const bool goesOn = ItemShop::isBeforeMatch();
    bindByNumber(addShop<KitSelectionListiner>(ui, kKitShop, goesOn ? "Next" : "Done",
                                               goesOn ? Icon::Next : Icon::Check));
}

void buildStadiumShop(Builder ui) {
    auto& shop = addShop<StadiumSelectionListiner>(ui, kStadiumShop, "Next", Icon::Next);
    for (const ItemShop::ItemButton& button : shop.allbuttons) {
        // Hands over the card's node instead of a number; std::cref keeps it a reference to the
        // real node. addShop has named that node after its item number.
        cardOf(button).onClick(ACTION(shop, onkitClicked, std::cref(cardOf(button).node())));
    }
    // This shop has a single buy strip, built on the first card, and keeps references to it and to
    // its price label. front() needs at least one button, which the four stadiums provide.
    const Builder strip = addBuyStrip(*shop.allbuttons.front().confirmation);
    strip.coin(26);
    shop.priceLabel = strip.heading("", 30);
    shop.buyWigdet = strip;
}

void buildBallShop(Builder ui) {
    bindByNumber(addShop<BallSelectionListiner>(ui, kBallShop, "Tip off", Icon::Play));
}

} // namespace

void addShops(Catalog& catalog) {
    catalog.addScreen({"Menu_KitSelection", buildKitShop, scenes::kMenus});
    catalog.addScreen({"Menu_StadiumShop", buildStadiumShop, scenes::kMenus});
    // The same builder under a second name, so a change to the stadium shop shows up on both
    // screens.
    catalog.addScreen({screens::kStadiumSelect, buildStadiumShop, scenes::kMenus});
    catalog.addScreen({"Menu_BallShop", buildBallShop, scenes::kMenus});
}

} // namespace drovana
