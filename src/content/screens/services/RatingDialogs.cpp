/*
 * Builds the dialogs that ask for a rating or give thanks for one, and registers them with the
 * catalogue. Each builder attaches a listener component and wires the buttons to its methods.
 * Listeners that change widgets later are handed references to them. The two star dialogs share
 * addStarDialog and differ only in how their bottom buttons are stacked. popIn comes after the
 * content has been added.
 */
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Showcase.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/text/Format.h"
#include "menus/dialogs/PopIn.h"
#include "platform/services/Configuration.h"
#include "services/rating/IOSRateMenuSupportManager.h"
#include "services/rating/NativeAndroidRateDialogListener.h"
#include "services/rating/PluginCallbacksTest.h"
#include "services/rating/RateUsMenuListener.h"

namespace drovana {

using namespace theme;

namespace {

constexpr int kStarCount = 5;

void addStarArc(Builder parent) {
    // Sized by kStarCount, so a larger count without more sizes here would add stars of size 0.
    constexpr float kSizes[kStarCount] = {60, 78, 100, 78, 60};
    const Builder arc = parent.row(6).height(104);
    for (const float size : kSizes) arc.picture(Assets::sprite("ui/star_lit")).size(size, size);
}

void buildRateUs(Builder ui) {
    auto& rating = ui.attach<RateUsMenuListener>();
    const Dialog dialog = ui.dialog("Rate us");
    addStarArc(dialog);
    dialog.text("Having fun on the court? A quick rating helps other players find Drovana.");
    const Builder choices = dialog.row();
    choices.button(Icon::Clock, "Later", ACTION(rating, LaterButtonClicked)).grow();
    choices.primaryButton(Icon::Star, "Rate now", ACTION(rating, RateNowButtonClicked)).grow();
    popIn(dialog.box.node());
}

// Returns the dialog and the row of its two buttons.
std::pair<Dialog, Builder> addStarDialog(Builder ui) {
    auto& rating = ui.attach<NativeAndroidRateDialogListener>();
    rating.passiveStar = Assets::sprite("ui/star_unlit");
    rating.activeStar = Assets::sprite("ui/star_lit");

    const Dialog dialog = ui.dialog("Enjoying");
    rating.title = dialog.titleText;
    const Builder stars = dialog.well().asRow(10);
    for (int i = 0; i < kStarCount; ++i) {
        // The names run from "0" to "4" by position, which lets the stars be told apart by their
        // nodes.
        const Builder star = stars.picture(rating.passiveStar).named(toText(i)).size(88, 88);
        // std::ref hands the handler the star's own node and not a copy. The stars are pushed from
        // left to right, so their place in the list equals the number in their name.
        rating.stars.push_back(star.onClick(ACTION(rating, starsClicked, std::ref(star.node()))));
    }
    // The height is fixed, so the dialog keeps its size when the hidden thanks are shown.
    const Builder words = dialog.column(8).height(66).justify(0);
    words.text("Tap a star to rate the game.");
    rating.finalPanel = words.heading("Thank you for your support!", 30).color(kGold).hidden();

    const Builder choices = dialog.row();
    choices.button(Icon::Clock, "Later", ACTION(rating, laterBtnClicked)).width(kFill);
    rating.rateButton =
        choices.primaryButton(Icon::Star, "Rate", ACTION(rating, rateInStoreClicked)).width(kFill);
    return {dialog, choices};
}

void buildStarDialog(Builder ui) {
    popIn(addStarDialog(ui).first.box.node());
}

void buildPortraitStarDialog(Builder ui) {
    const auto [dialog, choices] = addStarDialog(ui);
    // Restacks the finished row, so the buttons themselves are defined only once. It comes before
    // popIn, which then starts from the final layout.
    choices.asColumn();
    popIn(dialog.box.node());
}

void buildThanksDialog(Builder ui) {
    auto& thanks = ui.attach<IOSRateMenuSupportManager>();
    const Dialog dialog = ui.dialog("Thank you", 540);
    addStarArc(dialog);
    dialog.text("Your rating keeps Drovana in the game.");
    const Builder button =
        dialog.primaryButton(Icon::Check, "OK", ACTION(thanks, okButtonCLicked)).width(280);
    // Both texts belong to the same button, and the second starts hidden. The component holds
    // both, so it can swap them, and the button's fixed width keeps its size from following the
    // text.
    thanks.txt_Ok = button;
    thanks.txt_Loading = button.heading("Loading...", 36).hidden();
}

// The dialog is only offered where there is a store to rate the game in.
void sampleStorePage() {
    Configuration::current().storeAddress = "https://store.example/details";
}

} // namespace

// The star dialogs take their names from constants in PluginCallbacksTest, so a rename there
// reaches this registration too. Only the first screen has a sample hook, which sets a store
// address.
void addRatingDialogs(Catalog& catalog) {
    catalog.addScreen({"Menu_RateUs", buildRateUs, scenes::kMenus, sampleStorePage});
    catalog.addScreen({PluginCallbacksTest::kRateDialog, buildStarDialog, scenes::kMenus});
    catalog.addScreen({PluginCallbacksTest::kPortraitRateDialog, buildPortraitStarDialog, scenes::kMenus});
    catalog.addScreen({"IOSRateMenu", buildThanksDialog, scenes::kMenus});
}

} // namespace drovana
