// The consent form, the start screen and the loading overlay.

#include "content/screens/results/Festivities.h"
#include "content/screens/services/ConsentForm.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Showcase.h"
#include "core/SceneNames.h"
#include "core/effects/ScalePopEffet.h"
#include "engine/Assets.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "platform/Product.h"
#include "services/ads/BannerAdController.h"
#include "services/startup/StartMenuListiner.h"

namespace drovana {

using namespace theme;

namespace {

constexpr const char* kTips[] = {
    "Coins from matches buy new kits, balls and stadiums.",
    "Team upgrades raise your accuracy, your quickness and your dunks.",
    "Dunks are limited in each match. Save one for when it counts.",
    "A pass is quicker than any defender.",
    "Sharpen your timing in the shooting game.",
};

// Returns ui itself, so a caller can go on laying out the screen in the same chain.
Builder onArena(Builder ui, Layer layer) {
    ui.canvas(layer).blocking().backdrop();
    ui.node().get<Canvas>()->opaque = true;
    return ui;
}

Builder addLogo(Builder parent, float width) {
    // The height is half the width, so a logo 500 wide is 250 high.
    return parent.picture(Assets::sprite("ui/logo")).size(width, width / 2);
}

void addPromise(Builder list, Icon icon, Color color, const char* text) {
    const Builder line = list.row(16).justify(0);
    line.mark(icon, color, 48);
    line.text(text, 21).grow().left();
}

void buildConsentForm(Builder ui) {
    // Attached to the root of the screen, where ConsentScreen::showForm looks for it to set the
    // callback. The two buttons below are the only way out offered here, so the player has to
    // choose.
    auto& form = ui.attach<ConsentForm>();
    const Builder both = onArena(ui, Layer::Screen).row(24).margin(kMargin).maxSize(1200, 720);
    const Builder stage = both.stack().grow();
    addSunburst(stage, 760, kSky.withAlpha(0.4F)).centredOn(kCentre);
    bobbing(addLogo(stage, 500), 8, 1.6F);

    const Builder sheet = both.panel().size(640, kFit).asColumn(20).padding(34);
    sheet.title("Before you play").left();
    sheet.text("Drovana is free because it shows ads. May those ads be personalised for you?", 25).left();
    const Builder promises = sheet.well().asColumn(14).padding(18);
    addPromise(promises, Icon::Target, kBlue,
               "If you accept, the ad service may use data about this device to choose ads.");
    addPromise(promises, Icon::Gift, kGreen,
               "If you refuse, you still see ads, and every mode and reward stays open to you.");
    addPromise(promises, Icon::Shield, kPurple, "Your answer is kept on this device.");

    const Builder choices = sheet.row();
    choices.button(Icon::Close, "Refuse", ACTION(form, refuseConsent)).grow();
    choices.primaryButton(Icon::Check, "Accept", ACTION(form, acceptConsent)).grow();
}

void addBouncingBall(Builder parent) {
    constexpr float kBounceHeight = 34;
    // The stack holds the ball's place in the row, and only the picture inside it is moved.
    const Builder ball = parent.stack().size(56, 56).picture(Assets::sprite("balls/thumb0"));
    // The rise slows towards the top and is then played backwards, which looks like a throw and a
    // fall. One full bounce takes 2 * 0.32 = 0.64 s.
    moveTo(ball.node(), kUp * kBounceHeight,
           {.duration = 0.32F, .ease = Ease::OutCubic, .loop = Tween::Loop::PingPong, .inRealTime = true});
}

// It leaves the banner's strip free, and asks for the banner.
void buildLoading(Builder ui) {
    // Attached here and not by the callers, because this builder serves both the Menu_Loading
    // screen and the panel inside the start menu.
    ui.attach<BannerAdController>();
    const Builder middle =
        onArena(ui, Layer::Overlay).column(26).margin({kMargin, 0, kMargin, kBannerStrip.y});
    addLogo(middle, 560).margin({0, 0, 0, 24});
    const Builder status = middle.row(18);
    addBouncingBall(status);
    status.title("Loading...");

    const Builder tip = middle.row(14).size(kFit, 60).plate(kGlass).padding({22, 0, 30, 0});
    tip.badge("Tip", kGold);
    // The tip is picked once, when the screen is built, and stays until it is built again. With
    // five tips, tick 12 shows the one at index 2.
    tip.text(kTips[Time::tick() % std::ssize(kTips)]);
}

// Fills while the Play button is held back, and makes way for it.
void addWarmUpBar(Builder place) {
    const Builder warmUp = place.column(10).size(420, kFit);
    warmUp.heading("Warming up...", 34);
    const Ref<Slider> bar = warmUp.bar(kOrange, 20);
    // The duration is the listener's own delay, so the bar stays in step with it if kPlayDelay is
    // changed.
    const Tween filling{.duration = StartMenuListiner::kPlayDelay,
                        .ease = Ease::Linear,
                        .onComplete = [warmUp] { warmUp.hidden(); }};
    // The bar is captured by value, as the builder is above, because both callbacks run after this
    // function has returned and references to its locals would dangle.
    tweenValue(warmUp.node(), 0, 1, filling, [bar](float share) { bar->setValue(share); });
}

void buildStartMenu(Builder ui) {
    auto& menu = ui.attach<StartMenuListiner>();
    const Builder both =
        onArena(ui, Layer::Screen).row(0).maxSize(1260, 640).margin({kMargin, 0, kMargin, 40});

    const Builder words = both.column(10).grow();
    bobbing(addLogo(words, 680), 8, 1.8F);
    // The bar and the Play button share this stack, so the button stands where the bar was. The
    // fixed height keeps the logo above from moving when they change over.
    const Builder place = words.stack().height(120);
    addWarmUpBar(place);
    const Builder play = place.primaryButton(Icon::Play, "Play", ACTION(menu, onPlay)).size(340, 100);
    // The builder converts to a reference to the button's label, so this enlarges the text and not
    // the button.
    Ref<Label>(play)->size = 60;
    play.attach<ScalePopEffet>().timeofEffect = 0.7F;
    menu.playBtn = play;

    const Builder stage = both.stack().width(520);
    addSunburst(stage, 820, kOrange.withAlpha(0.8F)).centredOn(kCentre);
    bobbing(stage.picture(Assets::sprite("menus/quick_match")).size(540, 540), 14, 1.4F);

    ui.caption("Version " + Product::version()).at(kBottomLeft, {kMargin, -20});
    menu.loadingPanel = ui.stack().named("Loading");
    // Applied to a child node, the shared builder gives the panel its own canvas on
    // Layer::Overlay, while the menu stays on Layer::Screen. The overlay is built together with
    // the menu, so showing it needs no further instantiate.
    buildLoading(*menu.loadingPanel);
}

} // namespace

// The loading screen is registered for the menus only, since the start menu carries its own copy
// as a panel.
void addStartUpScreens(Catalog& catalog) {
    catalog.addScreen({screens::kConsentForm, buildConsentForm, scenes::kStart});
    catalog.addScreen({screens::kStartMenu, buildStartMenu, scenes::kStart});
    catalog.addScreen({"Menu_Loading", buildLoading, scenes::kMenus});
}

} // namespace drovana
