// The inactivity menu with its countdown, the break-time dialog and the ad test panel.

#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Showcase.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdsAfterTimer.h"
#include "services/ads/MRECMenu.h"
#include "services/ads/RemoveBreakTimeVideoDialogListener.h"
#include "services/ads/TestingAds.h"

namespace drovana {

using namespace theme;

namespace {

// The MREC lies on the very middle of the screen, so equal bands above and below keep its slot there.
void buildInactivityMenu(Builder ui) {
    // Used for the band above and the band below. Change it for both or the slot leaves the
    // middle.
    constexpr float kBandHeight = 124;
    auto& menu = ui.attach<MRECMenu>();
    ui.canvas(Layer::Overlay).blocking().plate(kVeil);
    // The column has no gap and no padding at the top or bottom, so the height is exactly band,
    // slot, band. Any extra on one side alone would shift the slot.
    const Builder box = ui.panel().size(kMrecSize.x + 160, kFit).asColumn(0).padding({kPadding, 0});

    const Builder words = box.column(4).height(kBandHeight);
    words.title("Time-out");
    words.caption("The game is paused until you are back.", 20);
    // The slot has the exact size of the ad. The logo fills it for as long as no ad lies over it.
    box.stack()
        .size(kMrecSize.x, kMrecSize.y)
        .plate(kWell)
        .padding(kPadding)
        .picture(Assets::sprite("ui/logo"));
    box.stack()
        .height(kBandHeight)
        .primaryButton(Icon::Play, "Game on", ACTION(menu, GameOnClicked))
        .width(kMrecSize.x);
}

void buildBreakTimeDialog(Builder ui) {
    const Dialog dialog = ui.dialog("Break time", 560);
    // The listener sits on the dialog, while alertBoxBody below points to the box inside it.
    auto& listener = dialog.attach<RemoveBreakTimeVideoDialogListener>();
    addExhibit(dialog, {"menus/challenges"}, 190);
    dialog.text("Catch your breath. The game waits for you.");
    dialog.primaryButton(Icon::Play, "Continue", ACTION(listener, closeDialogButtonClicked)).width(300);
    listener.alertBoxBody = dialog.box;
}

struct TestButton {
    Icon icon;
    const char* text;
    Action action;
};

// Adds one titled panel with its buttons in a row. The buttons have no width of their own and
// share that of the panel, whether there is one or three.
void addTestGroup(Builder grid, const char* name, const std::vector<TestButton>& buttons) {
    const Builder group = grid.panel().asColumn(6).padding({12, 8, 12, 12});
    group.caption(name).left();
    const Builder row = group.row(8);
    for (const auto& [icon, text, action] : buttons) {
        const Builder button =
            row.button(icon, text, action).size(kFill, kTouchSize).asRow(6).padding({6, 0, 6, 4});
        // Reaches the label inside the button to make its text smaller, since up to three buttons
        // have to fit into a third of the grid's width.
        Ref<Label>(button)->size = 24;
    }
}

void buildAdTestPanel(Builder ui) {
    auto& test = ui.attach<TestingAds>();
    const Frame screen = ui.screen("Ad test panel");
    // The panel closes by destroying its own root instead of asking the listener. The Ref is
    // captured by value, because the builder is gone by the time the button is pressed.
    screen.back({"closePanel", [root = Ref<Node>(ui)] { root->destroy(); }});
    // Nine groups follow, which fill three rows of three. They appear in the order of the calls
    // below.
    const Builder grid = screen.asColumn(10).grid(3, 10);
    // Captures by reference, which holds because both helpers are used just while the panel is
    // being built. The actions themselves are copied into the buttons.
    const auto addPlacedUnit = [&](const char* name, Action show, Action hide, Action destroy) {
        addTestGroup(
            grid, name,
            {{Icon::Play, "Show", show}, {Icon::Ban, "Hide", hide}, {Icon::Trash, "Destroy", destroy}});
    };
    const auto addFullScreenUnit = [&](const char* name, Action request, Action show) {
        addTestGroup(grid, name, {{Icon::Refresh, "Request", request}, {Icon::Play, "Show", show}});
    };
    addPlacedUnit("Banner", ACTION(test, ShowBanner), ACTION(test, HideBanner), ACTION(test, DestroyBanner));
    addPlacedUnit("Adaptive banner", ACTION(test, ShowAdaptiveBanner), ACTION(test, HideAdaptiveBanner),
                  ACTION(test, DestroyAdaptiveBanner));
    addPlacedUnit("Native banner", ACTION(test, ShowNativeBanner), ACTION(test, HideNativeBanner),
                  ACTION(test, DestroyNativeBanner));
    addFullScreenUnit("Static", ACTION(test, RequestStaticAd), ACTION(test, ShowStaticAd));
    addFullScreenUnit("Interstitial", ACTION(test, RequestInterstitilAd), ACTION(test, ShowInterstitilAd));
    addFullScreenUnit("Rewarded", ACTION(test, RequestRewardedAd), ACTION(test, ShowRewardedAd));
    addFullScreenUnit("Rewarded interstitial", ACTION(test, RequestRewardedInterstitialAd),
                      ACTION(test, ShowRewardedInterstitialAd));
    // A single action covers both the check and the showing here, so this group goes without the
    // helper for request and show.
    addTestGroup(grid, "Rewarded video",
                 {{Icon::Question, "Is one ready?", ACTION(test, CheckAndShowRewardedAd)}});
    addTestGroup(grid, "Rating", {{Icon::Star, "Prompt", ACTION(test, ShowRateUs)}});
    // Comes after the grid so that it takes the height left over beneath it. The sentence is a
    // placeholder in the label that the listener holds as debugText.
    test.debugText = screen.well().grow().text("The last log line shows here.", kCaptionSize);
}

} // namespace

void addAdDialogs(Catalog& catalog) {
    catalog.addScreen({"MRECMenu", buildInactivityMenu, scenes::kMenus});
    catalog.addScreen({"BreakTimeDialog", buildBreakTimeDialog, scenes::kMenus});
    catalog.addScreen({"AdTestPanel", buildAdTestPanel, scenes::kMenus});
}

// Works outside the catalog and makes its own root node. Nothing here looks for an earlier timer,
// so a second call would add a second one.
void addInactivityTimer() {
    Node& root = createNode("AdsAfterTimer");
    auto& timer = root.add<AdsAfterTimer>();
    timer.DontDestory_Onload = true;

    // The warning is a child with a canvas of its own, apart from the node that carries the timer.
    // It can be hidden without disabling the timer along with it.
    const Builder warning = Builder(root.addChild("Warning")).canvas(Layer::Overlay);
    const Builder pill = warning.row(10).size(kFit, 46).plate(kGlass).padding({18, 0});
    // Raised by the height of the banner strip plus 6, so that a banner at the bottom does not
    // cover it.
    pill.at(kBottom, {0, -kBannerStrip.y - 6}).icon(Icon::Clock, 22).color(kGold);
    // Starts blank, as the timer holds this label in order to write to it.
    timer.AdTimer = pill.heading("", 30);
    timer.ADswillAppearAfetTime = warning;
}

} // namespace drovana
