/*
 * Builds the alert, the coin alert, the toast and the header bar, and enters them in the catalog.
 * Each builder attaches its listener and stores in it the labels and boxes it works with, mostly
 * with empty texts. The content of the first three travels through static fields of the listener
 * classes, which the sample functions set. The header bar has no sample.
 */
#include "content/screens/dialogs/Dialogs.h"

#include "content/kit/Builder.h"
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "menus/dialogs/AlertDialogManager.h"
#include "menus/dialogs/CoinsAlertMenuListener.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/dialogs/ToastDialogManager.h"

namespace drovana {

using namespace theme;

namespace {

// The title is left empty, so the description is the only text. The close button is kept because
// enableCloseButton is a separate setting from the message.
void buildAlert(Builder ui) {
    auto& alert = ui.attach<AlertDialogManager>();
    const Dialog dialog = ui.dialog("", 640);
    dialog.padding({44, 36, 44, 32});
    dialog.mark(Icon::Info, kBlue, 84);
    alert.descriptionLabel = dialog.heading("", 38).wrapped().margin({0, 8});
    dialog.primaryButton(Icon::Check, "OK", ACTION(alert, okButtonClicked)).width(260);
    alert.closeButton = dialog.close(ACTION(alert, closeButtonClicked));
    alert.alertBoxBody = dialog.box;
}

void buildCoinAlert(Builder ui) {
    auto& alert = ui.attach<CoinsAlertMenuListener>();
    const Dialog dialog = ui.dialog("Not enough coins", 640);
    const Builder item = dialog.well().asRow(10).padding({24, 16});
    alert.itemNameLabel = item.heading("", 42).grow().left();
    item.coin(48);
    alert.itemCostLabel = item.heading("", 42).color(kGold);
    alert.descriptionLabel = dialog.text("");

    const Builder choices = dialog.row();
    choices.button(Icon::Check, "OK", ACTION(alert, OKButtonClicked)).width(170);
    const Builder video =
        choices.primaryButton(Icon::Video, "Watch video", ACTION(alert, WatchVideoAdsClicked)).grow();
    // Fixed text: it does not follow the amount that is actually paid out, so the two have to be
    // changed together.
    video.priceTag("+100");
    dialog.close(ACTION(alert, CancelButtonClicked));
    alert.alertBoxBody = dialog.box;
}

// The strip is as wide as its message needs, since its width is kFit. It starts from a copy of the
// shared glass style, so the changes here do not reach other panels.
void buildToast(Builder ui) {
    auto& toast = ui.attach<ToastDialogManager>();
    PanelStyle plate = kGlass;
    plate.top = kNavy;
    plate.bottom = kNight;
    plate.borderWidth = 2.5F;
    plate.borderColor = kOrange;
    plate.shadowSize = 24;

    const Builder strip = ui.canvas(Layer::Overlay).row().size(kFit, 80).plate(plate).padding({14, 0, 36, 0});
    strip.margin({kMargin, 0, kMargin, kFooterHeight}).at(kBottom);
    strip.mark(Icon::Info, kOrange, 52);
    toast.messageLabel = strip.heading("", 38);
    toast.background = strip;
}

// The canvas and the bar carry separate tags, so each can be found on its own. The bar packs its
// parts to the right, and the team's plate fits its name, so a longer name extends to the left and
// leaves the purse in place.
void buildHeaderBar(Builder ui) {
    auto& header = ui.canvas(Layer::Header).tagged(HeaderBarListener::kTag).attach<HeaderBarListener>();
    const Builder bar = ui.row(12).tagged(HeaderBarListener::kBarTag).justify(1);
    bar.size(kHeaderWidth, kTopBarHeight).at(kTopRight, {-kMargin, 0});

    const Builder team = bar.row(12).size(kFit, 54).plate(kGlass).padding({18, 0, 22, 0});
    // The grey shield is given as the picture to start with, before there is a team's flag.
    header.teamFlag = team.flag(44, iconSprite(Icon::Shield, kMuted));
    header.NameLabel = team.heading("", 30);

    const Builder purse = bar.row(6).size(150, 54).plate(kGlass).padding({6, 0, 16, 0});
    purse.coin(44);
    header.coinsLabel = purse.heading("", 36).grow().color(kGold);

    // Starts hidden; the listener holds the reference needed to show it.
    header.settingBtn = bar.roundButton(Icon::Settings, ACTION(header, SettingsButtonClicked)).hidden();
}

void sampleAlert() {
    AlertDialogManager::descriptionText =
        "Are you sure you want to quit? Your progress in this tournament will be lost.";
    AlertDialogManager::enableCloseButton = true;
}

void sampleCoinAlert() {
    CoinsAlertMenuListener::itemName = "Tournament Mode";
    // Derived from the purse, so that the item is out of reach whatever the player owns: with 500
    // coins it costs 820.
    CoinsAlertMenuListener::itemCost = BasketBallConstants::getCoins() + 320;
}

void sampleToast() {
    ToastDialogManager::message = "Oops.. Knocked Out.";
}

} // namespace

void addDialogs(Catalog& catalog) {
    catalog.addScreen({"Menu_Alert", buildAlert, scenes::kMenus, sampleAlert});
    catalog.addScreen({"Menu_CoinAlert", buildCoinAlert, scenes::kMenus, sampleCoinAlert});
    catalog.addScreen({ToastDialogManager::kTemplate, buildToast, scenes::kMenus, sampleToast});
    catalog.addScreen({"Menu_Header", buildHeaderBar, scenes::kMenus});
}

} // namespace drovana
