/*
 * Makes the decorations of a result: a ribbon with a word, turning rays and falling confetti. Both
 * moving ones run on cycle, which repeats a linear tween from 0 to 1 and leaves it to a callback
 * to turn that share into a position or an angle. The rays start turning as soon as they are made,
 * while the confetti starts its tweens on being enabled and stops them on being disabled.
 */
#include "content/screens/results/Festivities.h"

#include <array>
#include <functional>
#include <vector>

#include "core/effects/ScaleEffect.h"
#include "engine/Assets.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kTurnTime = 30; // seconds
// With six colours dealt out in turn, 60 scraps make ten of each.
constexpr int kConfettiCount = 60;
constexpr std::array kConfettiColors{kGold, kOrange, kSky, kWhite, kGreen, kRed};

// Calls back with the share of the period that has gone by.
void cycle(Node& node, float period, std::function<void(float)> apply) {
    // The share jumps from 1 back to 0 at each repeat, so a callback must look the same at both
    // ends. The rays do, as 360 degrees equals none.
    tweenValue(node, 0, 1,
               {.duration = period, .ease = Ease::Linear, .loop = Tween::Loop::Repeat, .inRealTime = true},
               std::move(apply));
}

// Keeps the scraps falling while the confetti shows. A hidden one, such as the training HUD's in a match,
// costs nothing.
class Confetti final : public Component {
public:
    struct Scrap {
        Ref<Node> node;
        float period; // seconds for one fall
        // Takes the share of the period, not the height. The scrap's own head start is added
        // inside.
        std::function<void(float)> fall;
    };

    std::vector<Scrap> scraps;

private:
    // Starts a tween for the scraps that are in the list at this moment. One pushed later stays
    // still until the next time the component is enabled.
    void onEnable() override {
        for (const Scrap& scrap : scraps) cycle(*scrap.node, scrap.period, scrap.fall);
    }

    void onDisable() override {
        // Skips a scrap whose node is already gone, since an empty Ref must not be dereferenced.
        for (const Scrap& scrap : scraps)
            if (scrap.node) stopTweens(*scrap.node);
    }
};

// Draws its values from the sequence that all scraps share, so one draw more or less here changes
// every scrap that follows.
Confetti::Scrap addScrap(Builder sky, RandomSequence& random, Color color) {
    const Builder scrap = sky.stack().size(random.real(8, 13), random.real(14, 22)).plate(flat(color, 2));
    const float across = random.real(0, 1);
    const float headStart = random.real(0, 1);
    const float turns = random.real(-3, 3);
    const auto fall = [=](float share) {
        // The head start spreads the scraps over the height and wraps round: a share of 0.8 with a
        // head start of 0.5 gives 1.3, hence 0.3 of the way down.
        const float fallen = glm::fract(share + headStart);
        const float angle = fallen * turns * 360;
        // The height runs from -0.05 to 1.05 of the parent, so the jump back to the top happens
        // just outside its edges.
        scrap.centredOn({across, fallen * 1.1F - 0.05F}, {24 * std::sin(glm::radians(angle)), 0});
        scrap.node().local.rotation = rotationAbout(kForward, angle);
        // The height swings between 0.3 and 1 of its full size, three times per turn, which looks
        // like fluttering.
        scrap.node().local.scale.y = 0.65F + 0.35F * std::cos(glm::radians(3 * angle));
    };
    // Puts the scrap in its starting place before any tween has run.
    fall(0);
    return {scrap.node(), random.real(4.5F, 8), fall};
}

} // namespace

Builder addRibbon(Builder parent, std::string word, Color color) {
    const Builder ribbon = parent.row(10).named("Ribbon").size(kFit, 108);
    const auto band = [&](float alpha) {
        return PanelStyle{.top = lighter(color, 0.2F).withAlpha(alpha),
                          .bottom = darker(color, 0.15F).withAlpha(alpha),
                          .radius = 4,
                          .slant = kSlant};
    };
    ribbon.stack().width(34).plate(band(0.3F));
    // The negative margin outweighs the row's gap of 10, so the bands overlap. The opacity climbs
    // 0.3, 0.6, 1 towards the word and falls off again the same way behind it.
    ribbon.stack().width(44).plate(band(0.6F)).margin({-22, 0});
    const Builder text = ribbon.title(std::move(word), 100).height(kFill).padding({90, 0}).plate(band(1));
    ribbon.stack().width(44).plate(band(0.6F)).margin({-22, 0});
    ribbon.stack().width(34).plate(band(0.3F));
    ribbon.attach<ScaleEffect>().scalefromZero = true;
    return text;
}

Builder addSunburst(Builder parent, float size, Color color) {
    const Builder rays =
        parent.picture(Assets::sprite("results/rays")).floating().size(size, size).color(color);
    cycle(rays.node(), kTurnTime,
          [rays](float share) { rays.node().local.rotation = rotationAbout(kForward, share * 360); });
    return rays;
}

void addConfetti(Builder parent) {
    const Builder sky = parent.stack().named("Confetti").floating().fill().opacity(0.85F);
    auto& confetti = sky.attach<Confetti>();
    // A fixed seed gives the same confetti each time a screen is built.
    RandomSequence random(7);
    for (int i = 0; i < kConfettiCount; ++i)
        confetti.scraps.push_back(addScrap(sky, random, kConfettiColors[i % kConfettiColors.size()]));
}

} // namespace drovana
