/*
 * Builds the team upgrades screen: three cards, each with a picture, the present value, a level
 * bar and a priced button. All of them go through one helper, which receives references to the
 * menu's fields and stores the new widgets there. The menu component is attached first, because
 * those fields and the button actions belong to it.
 */
#include "content/kit/Builder.h"
#include "content/screens/results/Festivities.h"
#include "content/screens/squad/SquadScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/ScreenNames.h"
#include "menus/squad/TeamUpgradationMenu.h"

namespace drovana {

using namespace theme;

namespace {

struct Upgrade {
    const char* name;
    const char* picture;
    const char* benefit;
    const char* button; // the name by which the tutor guide finds it
    Color color;
};

// References to fields of the menu, which buildCard assigns. They are filled by position, and
// `now` and `next` have the same type, as have `value` and `cost`, so a swapped pair would compile
// and wire the wrong widgets.
struct UpgradeCard {
    Ref<Label>& value;
    Ref<Slider>& now;
    Ref<Slider>& next;
    Ref<Label>& cost;
    Ref<Node>& buyWidget;
};

void buildCard(Builder row, const Upgrade& upgrade, Action buy, UpgradeCard wired) {
    const Builder card =
        row.card().fill().plate(tinted(darker(upgrade.color, 0.25F))).asColumn(10).padding(kPadding);
    const Builder stage = card.stack().grow();
    addSunburst(stage, 260, lighter(upgrade.color, 0.6F));
    stage.picture(Assets::sprite(upgrade.picture));

    const Builder line = card.row();
    const Builder words = line.column(2);
    words.heading(upgrade.name, 44).left();
    words.caption(upgrade.benefit).left().color(lighter(upgrade.color, 0.75F));
    wired.value = line.title("", 72).color(kGold);

    // The next level's bar is the track of the present one.
    const Builder bars = card.stack().height(22);
    // This bar must be added first, so that the gold one lies over it. The gold bar gets an empty
    // plate, or its own track would hide the pale one. With the present level at 40% and the next
    // at 50%, the stretch between the two shows pale.
    wired.next = bars.bar(kWhite.withAlpha(0.45F), 22);
    wired.now = bars.bar(kGold, 22).plate({});

    const Builder slot = card.stack().height(kButtonHeight).margin({0, 6, 0, 0}).plate(kWell);
    slot.picture(Assets::sprite("squad/maxed")).height(44); // a picture, so that the button may cover it
    const Builder button =
        slot.button(Icon::Plus, "Upgrade", std::move(buy), kGreen).named(upgrade.button).width(kFill);
    wired.cost = button.priceTag("");
    // The button fills the slot and covers the "maxed" picture. Deactivating buyWidget is enough
    // to reveal it.
    wired.buyWidget = button;
}

void buildTeamUpgrades(Builder ui) {
    auto& menu = ui.attach<TeamUpgradationMenu>();
    const Frame screen = ui.screen("Team upgrades");
    // The back button and OK run the same handler, so this screen has no separate way to cancel.
    screen.back(ACTION(menu, OkButtonClicked));
    screen.next("OK", ACTION(menu, OkButtonClicked), Icon::Check).named("Ok");

    buildCard(screen, {"Accuracy", "squad/accuracy", "More shots go in", "AddAccuracy", kRed},
              ACTION(menu, upgradeAccuracy),
              {menu.accuracyLabel, menu.accuracy, menu.accuracyNextLevel, menu.accuracyUpgradeCost,
               menu.buyAccuracyWidget});
    buildCard(screen, {"Quickness", "squad/quickness", "Your players run faster", "AddQuickness", kBlue},
              ACTION(menu, upgradeQuickness),
              {menu.quicknessLabel, menu.quickness, menu.quicknessNextLevel, menu.quicknessUpgradeCost,
               menu.buyQuicknessWidget});
    buildCard(screen, {"Dunks", "squad/dunks", "Allowed in a competition match", "AddDunks", kPurple},
              ACTION(menu, upgradeDunks),
              {menu.dunkLabel, menu.dunks, menu.dunksNextLevel, menu.dunkUpgradeCost, menu.buyDunkWidget});

    menu.teamFlag = screen.footerLeft.flag(72);
    menu.teamName = screen.footerLeft.heading("", 42);
}

} // namespace

void addTeamUpgradeScreen(Catalog& catalog) {
    catalog.addScreen({screens::kTeamUpgrades, buildTeamUpgrades, scenes::kMenus});
}

} // namespace drovana
