/*
 * Builds banner, Mrec and full-screen house ads from the shared promotions and manages how long
 * they live. The two placed formats each keep a canvas, and showPlaced rebuilds what is on it.
 * Full-screen ads are instantiated from the screens that addHouseAds registers, and the static
 * FullScreenAd::turn carries the chosen promotion to their builder. While one is up the world is
 * suspended, and hide resumes it.
 */
#include "content/screens/services/HouseAdScreens.h"

#include "content/screens/results/Festivities.h"
#include "content/screens/services/FullScreenAd.h"
#include "content/screens/services/Promotion.h"
#include "content/screens/services/ServiceScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace drovana {

using namespace theme;

namespace {

// The position's value is the index, so the order must match the enum and a new position needs an
// entry here.
constexpr vec2 kAnchors[] = {kTop, kCentre, kBottom}; // by AdPosition

// By AdFormat, so that ads which show together promote different things.
constexpr int kFirstPromotion[] = {0, 3, 2, 1};

// The sum may run past the list, because Promotion::inTurn wraps it. With turn 5, the format with
// value 1 gets 3 + 5 = 8, which is entry 1 of the seven. The offsets differ by less than seven, so
// formats on the same turn do not meet.
int promotionFor(AdFormat format, int turn) {
    return kFirstPromotion[static_cast<int>(format)] + turn;
}

Builder addAdMark(Builder parent) {
    const Builder mark = parent.caption("Ad").color(kWhite).size(38, 24);
    return mark.plate(flat(kNight.withAlpha(0.55F), 6));
}

void buildBanner(Builder place, const Promotion& promotion, float width) {
    PanelStyle plate = tinted(promotion.color);
    plate.radius = 12;
    plate.shadowSize = 0;
    plate.sideways = true;

    const Builder strip = place.row(10).plate(plate).padding({6, 0, 10, 0});
    // A wide placement is cut to kBannerStrip.x. The strip is 8 units lower than the space kept
    // for it, which leaves room for the margin of 4.
    strip.size(std::min(width, kBannerStrip.x), kBannerStrip.y - 8).margin({0, 4});
    addExhibit(strip, promotion.exhibit, 52);
    const Builder words = strip.column(0).grow();
    words.heading(promotion.name, 28).left();
    words.caption(promotion.slogan).left().color(lighter(promotion.color, 0.8F));
    addAdMark(strip);
}

void buildMrec(Builder place, const Promotion& promotion, Color background) {
    // The background colour shows as a rim 3 units wide, because the frame pads the card by that
    // much.
    const Builder frame =
        place.stack().size(kMrecSize.x, kMrecSize.y).plate(flat(background)).padding(3).blocking();
    const Builder card = frame.column(2).plate(tinted(promotion.color)).padding({12, 8, 12, 14});
    const Builder stage = card.stack().grow();
    addSunburst(stage, 240, kWhite.withAlpha(0.6F)).centredOn(kCentre);
    bobbing(addExhibit(stage, promotion.exhibit, 180), 5, 1.2F);
    card.heading(promotion.name, 46);
    card.caption(promotion.slogan).color(lighter(promotion.color, 0.8F));
    addAdMark(frame).at(kTopRight, {-10, 10});
}

// The order of the pushes is the order of arrival, since FullScreenAd delays each line by its
// index. Name, slogan and three points make five lines, so the last one starts 4 * 0.6 = 2.4 s
// into the clip.
void addSellingPoints(Builder words, FullScreenAd& ad, const Promotion& promotion) {
    ad.lines.push_back(words.title(promotion.name, 132).left());
    ad.lines.push_back(words.heading(promotion.slogan, 44).left().color(kGold).margin({0, 0, 0, 18}));
    for (const char* point : promotion.points) {
        const Builder line = words.row(14).justify(0);
        line.mark(Icon::Check, kWhite.withAlpha(0.2F), 38);
        line.text(point, 28);
        ad.lines.push_back(line);
    }
}

// Returns the row at the top right, which ends with the close button.
Builder buildPoster(Builder ui, FullScreenAd& ad) {
    const Promotion& promotion = Promotion::inTurn(FullScreenAd::turn);
    ui.canvas(Layer::Ad).blocking().plate({darker(promotion.color, 0.05F), darker(promotion.color, 0.8F)});
    ui.node().get<Canvas>()->opaque = true;

    const Builder body = ui.row(30).maxSize(1240, 520).margin({kMargin, 0});
    const Builder stage = body.stack().width(600);
    ad.rays = addSunburst(stage, 1100, kWhite.withAlpha(0.5F)).centredOn(kCentre);
    ad.exhibit = addExhibit(stage, promotion.exhibit, 440);
    addSellingPoints(body.column(12).grow(), ad, promotion);

    const Builder top = ui.row(14).height(kTopBarHeight).at(kTop).margin({kMargin, 0});
    addAdMark(top);
    // Takes up the free width, so whatever the callers add to the row later lands at its right
    // end.
    top.spacer();
    const Builder signature = ui.row(8).size(kFit, 110).at(kBottomRight, {-kMargin, -34});
    signature.heading("Play it now in", 30).color(lighter(promotion.color, 0.75F));
    signature.picture(Assets::sprite("ui/logo")).size(220, 110);
    return top;
}

void addCloseButton(Builder top, FullScreenAd& ad) {
    top.roundButton(Icon::Close, ACTION(ad, closeAd), kNavy).named("Close");
}

void buildInterstitial(Builder ui) {
    auto& ad = ui.attach<FullScreenAd>();
    addCloseButton(buildPoster(ui, ad), ad);
}

// Parts appear in the row in the order they are added, so both reward panels must come before the
// close button to keep it last. The earned panel starts hidden, and FullScreenAd::showProgress
// swaps the two when the clip reaches its length.
void buildRewardedClip(Builder ui) {
    auto& ad = ui.attach<FullScreenAd>();
    const Builder top = buildPoster(ui, ad);

    const Builder waiting = top.row(10).size(kFit, 54).plate(kGlass).padding({20, 0, 18, 0});
    waiting.icon(Icon::Gift, 24).color(kGold);
    waiting.heading("Reward in", 30);
    // The text is a placeholder until the first showProgress. The fixed width keeps the row still
    // while the digit changes.
    ad.countdown = waiting.heading("5", 38).width(22).color(kGold);
    ad.waiting = waiting;

    const Builder earned = top.row(10).size(kFit, 54).plate(flat(kGreen, kRound)).padding({22, 0}).hidden();
    earned.icon(Icon::Check, 24);
    earned.heading("Reward earned. Close to collect", 30);
    ad.earned = earned;

    addCloseButton(top, ad);
    ad.progress = ui.bar(kGold, 14).at(kBottom).margin({kMargin, 12});
}

} // namespace

void addHouseAds(Catalog& catalog) {
    catalog.addScreen({screens::kInterstitialAd, buildInterstitial, scenes::kStart});
    catalog.addScreen({screens::kRewardedAd, buildRewardedClip, scenes::kStart});
}

// A unit keeps its canvas while its ads rotate, and with it its place among the other overlays.
void HouseAdScreens::showPlaced(AdFormat format, int turn, const AdNetwork::Placement& placement) {
    // A reference to the member itself, so a canvas created below is remembered and hide can find
    // it.
    Ref<Node>& canvas = placed(format);
    World::current().construct([&] {
        // True on the first show and again after hide, which empties the member.
        if (!canvas)
            canvas = Builder(createNode(format == AdFormat::Banner ? "BannerAd" : "MrecAd"))
                         .canvas(Layer::Overlay);
        canvas->keepAcrossScenes();
        // Clears the previous ad, so that a rotation replaces it and does not pile up on the same
        // canvas.
        for (Node* earlier : canvas->children()) earlier->destroy();

        const Builder place =
            Builder(*canvas).stack().fit().at(kAnchors[static_cast<int>(placement.position)]);
        const Promotion& promotion = Promotion::inTurn(promotionFor(format, turn));
        if (format == AdFormat::Banner) {
            buildBanner(place, promotion, static_cast<float>(placement.width));
        } else {
            // The colour is packed as 0xRRGGBBAA: the low byte is the alpha, and the shift by 8
            // leaves the RGB part. 0xFF000080 gives red with an alpha of 128 / 255, about 0.5.
            const float alpha = static_cast<float>(placement.background & 0xFFU) / 255;
            buildMrec(place, promotion, Color::hex(placement.background >> 8U, alpha));
        }
    });
}

void HouseAdScreens::showFullScreen(AdFormat format, int turn, std::function<void()> close) {
    // Must be set before instantiate, because buildPoster reads it while the screen is being
    // built.
    FullScreenAd::turn = promotionFor(format, turn);
    const Ref<Node> root =
        instantiate(format == AdFormat::Rewarded ? screens::kRewardedAd : screens::kInterstitialAd);
    root->keepAcrossScenes();
    fullScreen = root->get<FullScreenAd>();
    fullScreen->onClose = std::move(close);
    // Paired with the resume in hide. Closing the ad through closeAd runs the callback and
    // destroys the node, but does not itself resume the world.
    World::current().suspend();
}

void HouseAdScreens::showProgress(float elapsed, float length) {
    // Before the first full-screen ad the reference is empty and the call does nothing.
    if (fullScreen) fullScreen->showProgress(elapsed, length);
}

void HouseAdScreens::hide(AdFormat format) {
    if (format == AdFormat::Banner || format == AdFormat::Mrec) {
        // The member is emptied as the canvas is taken, so a second hide does nothing and the next
        // showPlaced makes a new canvas.
        if (const Ref<Node> canvas = std::exchange(placed(format), nullptr)) canvas->destroy();
        // Placed ads do not suspend the world, so they must not reach the resume below, which
        // could wake it under a full-screen ad.
        return;
    }
    if (fullScreen) fullScreen->node().destroy();
    World::current().resume();
}

} // namespace drovana
