/*
 * Builds the pop-up that offers a shop bundle in return for watching videos. One table describes
 * the bundles. buildOfferPopUp copies its data into the matching records of the
 * InAppPopupDialogue, then draws only the bundle that the static inAppState selects. The dialogue
 * also receives references to the labels, icons and button made here, so that it can change them
 * later.
 */
#include "content/screens/results/Festivities.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Showcase.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "menus/dialogs/PopIn.h"
#include "services/rewards/InAppPopupDialogue.h"

namespace drovana {

using namespace theme;

namespace {

using Offer = InAppPopupDialogue;

constexpr float kExhibitSize = 250;

struct Bundle {
    // A pointer to a member, which lets one loop fill a different record of the dialogue for each
    // entry.
    InAppDataCollection Offer::*record;
    const char* itemName;
    int requiredVideos;
    const char* description;
    Color color;
    Exhibit exhibit;
};

// In the order of InAppState.
constexpr Bundle kBundles[] = {
    {&Offer::removeAdsData,
     "RemoveAds",
     5,
     "No more banners or ad breaks, for good. Reward videos stay your choice.",
     kBlue,
     {"offers/no_ads"}},
    {&Offer::kitsData,
     "AllKits",
     6,
     "All thirteen kits at once, to wear in every mode.",
     kPurple,
     {"kits/thumb5", "kits/thumb2", "kits/thumb8"}},
    {&Offer::ballsData,
     "AllBalls",
     4,
     "All seven balls at once, from neon to pure gold.",
     kTeal,
     {"balls/thumb6", "balls/thumb4", "balls/thumb3"}},
    {&Offer::stadiumData,
     "AllStadiums",
     3,
     "All four stadiums at once. Choose your home court.",
     kBlue,
     {"floors/thumb2", "floors/thumb1", "floors/thumb3"}},
    {&Offer::premiumData,
     "Premium",
     12,
     "No ads, every kit, ball and stadium, and one entry to each competition.",
     kPurple,
     {"offers/premium"}},
    {&Offer::coins200Data,
     "Coins",
     3,
     "A pile of coins for kits, upgrades and entry fees.",
     kGreen,
     {"offers/coins"}},
};

// Keeps the bar in step with the count of watched videos.
class VideoProgress : public Component {
public:
    VideoProgress(Ref<Offer> offer, Ref<Slider> bar) : offer(offer), bar(bar) {}

private:
    // Reads the record afresh each frame, so code that changes the count need not know about the
    // bar. With 3 of 12 videos watched the bar is set to 0.25. The required count is the divisor
    // and must not be zero; the smallest in the table is 3.
    void onLateFrame() override {
        const InAppDataCollection& record = offer->offeredBundle();
        bar->setValue(static_cast<float>(record.adCount()) /
                      static_cast<float>(record.InAppTotalRequiredAds));
    }

    Ref<Offer> offer;
    Ref<Slider> bar;
};

void addStage(Builder parent, Offer& offer, const Bundle& bundle) {
    const Builder stage = parent.stack().size(350, 340).plate(tinted(bundle.color));
    addSunburst(stage, 330, kWhite);
    const Builder item =
        bobbing(addExhibit(stage, bundle.exhibit, kExhibitSize), 6, 1.2F).margin({0, 0, 0, 36});
    offer.itemIcon = item;
    // addExhibit adds the centre picture last, so the last child is the right one with or without
    // side pictures.
    offer.uiElement.inAppIcon = item.node().children().back()->get<Picture>();
    // Relies on the remove-ads bundle staying first in the table. This second exhibit shares the
    // stage with the offered one and starts hidden.
    offer.removeAdIcon = addExhibit(stage, kBundles[0].exhibit, kExhibitSize).margin({0, 0, 0, 36}).hidden();

    const Builder clock = stage.row(8).size(kFit, 42).plate(kGlass).padding({16, 0}).at(kBottom, {0, -14});
    clock.icon(Icon::Clock, 22).color(kGold);
    offer.timePassedText = clock.heading("60:00", 30).width(64);
}

void addProgress(Builder parent, Offer& offer) {
    const Builder well = parent.well().padding({18, 12, 18, 18});
    const Builder line = well.row(6);
    line.caption("Videos watched", 20).grow().left();
    offer.uiElement.watchedAds = line.heading("0", 42).color(kGold);
    line.heading("/", 34).color(kMuted);
    offer.uiElement.totalRequiredAds = line.heading("0", 42);
    well.attach<VideoProgress>(offer, well.bar(kGold, 20));
}

void buildOfferPopUp(Builder ui) {
    auto& offer = ui.attach<Offer>();
    // Fills every record, not just the offered one, so the dialogue finds its data complete
    // whichever bundle it looks up.
    for (const Bundle& bundle : kBundles) {
        offer.*
            bundle.record = {bundle.itemName, Assets::sprite(bundle.exhibit.centre), bundle.requiredVideos};
    }
    // Read once, while the screen is built. A later change of state does not redraw the stage or
    // the description.
    const Bundle& offered = kBundles[static_cast<int>(Offer::inAppState)];

    const Dialog dialog = ui.dialog("Special offer", 880);
    offer.uiElement.inAppTitle = dialog.titleText;
    const Builder both = dialog.row(28);
    addStage(both, offer, offered);

    const Builder details = both.column(14).grow();
    details.badge("Free with videos", kGreen).left();
    details.text(offered.description, 24).left().grow();
    addProgress(details, offer);
    // Starts hidden, and the dialogue keeps the reference it needs to show it.
    offer.rewardAdBtn =
        details.primaryButton(Icon::Video, "Watch video", ACTION(offer, OnClick_RewradBtn)).hidden();
    // Without a reward video the player gets an explanation and a plain way out. This button and
    // the dialog's close button run the same handler.
    if (!Offer::onRewardAd) {
        details.caption("Videos return with a later offer.").left();
        details.button(Icon::Check, "Got it", ACTION(offer, OnClick_ExitPopUp));
    }
    dialog.close(ACTION(offer, OnClick_ExitPopUp));
    popIn(dialog.box.node());
}

// The builder depends on static state, so a sample has to choose a bundle before the screen is
// built.
void sampleOffer() {
    Offer::SetDialogueType(InAppState::kits, true);
}

} // namespace

void addOfferPopUp(Catalog& catalog) {
    catalog.addScreen({"Menu_InAppPpUp", buildOfferPopUp, scenes::kMenus, sampleOffer});
}

} // namespace drovana
