/*
 * Builds the arena's passing lights: bursts for three catalog entries, a trail behind a ball, and
 * flashes that repeat. The particle effects and the trail share one picture, cut into cells, and
 * differ in cell, colour and motion. The coin burst instead moves canvas nodes with tweens on real
 * time. The trail works in two halves, recording the ball's places late in each frame and turning
 * them into glowing quads when it is drawn.
 */
#include "content/arena/Effects.h"

#include <cmath>
#include <deque>

#include "content/kit/Builder.h"
#include "core/effects/DestroyItself.h"
#include "engine/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace drovana {
namespace {

// The cells of "effects/sparks".
const Rect kGlow{{0, 0.5F}, {0.5F, 1}};
const Rect kStar{{0.5F, 0.5F}, {1, 1}};
const Rect kShockRing{{0, 0}, {0.5F, 0.5F}};
const Rect kConfetti{{0.5F, 0}, {1, 0.5F}};

constexpr Color kGold = Color::hex(0xFFC83D);
constexpr Color kOrange = Color::hex(0xFF7A1A);
constexpr Color kIce = Color::hex(0x7FD8FF);

// Additive light brightens whatever lies behind it. The confetti asks for Transparent instead, so
// that its scraps cover the background as paper would.
Material sparks(Material::Blend blend = Material::Blend::Additive) {
    return {.texture = Assets::texture("effects/sparks"), .blend = blend, .layer = 1};
}

// A flash, a shock ring and flying sparks.
void addBlast(Node& node, Color hot, Color cool, float size) {
    node.add<Particles>(Particles::Burst{.material = sparks(),
                                         .area = kGlow,
                                         .colors = {hot},
                                         .life = {0.25F},
                                         .size = {size},
                                         .growth = 2.2F});
    // The ring starts at half the flash's size, but it grows faster and lives for 0.4 seconds
    // against 0.25, so it runs out past the flash.
    node.add<Particles>(Particles::Burst{.material = sparks(),
                                         .area = kShockRing,
                                         .colors = {cool},
                                         .life = {0.4F},
                                         .size = {size / 2},
                                         .growth = 5.5F});
    // Only the speed follows `size`, not the sparks themselves: a basket's 1.1 throws them at 3.3
    // to 9.9, and a block's 0.7 at 2.1 to 6.3.
    node.add<Particles>(Particles::Burst{.material = sparks(),
                                         .area = kGlow,
                                         .colors = {hot, cool, Color{}},
                                         .count = 54,
                                         .life = {0.45F, 1.0F},
                                         .size = {0.1F, 0.2F},
                                         .growth = 0.4F,
                                         .speed = {3 * size, 9 * size},
                                         .drag = 3.5F,
                                         .gravity = 2.5F,
                                         .streak = 0.08F});
}

void buildBasketBurst(Node& root) {
    root.add<DestroyItself>();
    addBlast(root, kGold, kOrange, 1.1F);
    root.add<Particles>(Particles::Burst{.material = sparks(Material::Blend::Transparent),
                                         .area = kConfetti,
                                         .colors = {kGold, kOrange, kIce, Color{}, Color::hex(0xFF4F8B)},
                                         .count = 90,
                                         .life = {1.6F, 2.6F},
                                         .size = {0.12F, 0.2F},
                                         .speed = {2, 8},
                                         .velocity = {0, 3.5F, 0},
                                         .drag = 2.6F,
                                         .gravity = 1.2F,
                                         .spin = 540});
}

void buildBlockBurst(Node& root) {
    root.add<DestroyItself>();
    Node& hands = root.addChild("Hands");
    // The blast goes off 2.2 above wherever the root is placed.
    hands.local.position.y = 2.2F;
    addBlast(hands, Color{}, kIce, 0.7F);
}

// A fountain of coins over whatever screen is open, which runs on while the game is paused.
void buildCoinBurst(Builder root) {
    constexpr int kCoins = 26;
    constexpr float kDuration = 1.5F;      // seconds
    constexpr float kGravity = 1900;       // units a second squared
    constexpr float kGoldenShare = 0.618F; // spreads any number of coins evenly

    Builder canvas = root.canvas(Layer::Overlay);
    for (int i = 0; i < kCoins; ++i) {
        // Runs from 0 for the first coin to 1 for the last, so there must be at least two coins or
        // this divides zero by zero.
        const float share = static_cast<float>(i) / (kCoins - 1);
        // Gives 0, 0.618, 0.236, 0.854 and so on, so neighbours in the fan get very different
        // speeds. The same number makes the faster coins smaller.
        const float vigour = glm::fract(static_cast<float>(i) * kGoldenShare);
        const vec3 launch =
            rotationAbout(kForward, glm::mix(-42.0F, 42.0F, share)) * kUp * glm::mix(620.0F, 1250.0F, vigour);
        Builder coin = canvas.coin(glm::mix(64.0F, 40.0F, vigour)).at(kCentre, {0, 90});
        // With linear easing from 0 to the duration, `t` is simply the seconds since the launch.
        tweenValue(coin.node(), 0, kDuration,
                   {.duration = kDuration, .ease = Ease::Linear, .inRealTime = true}, [=](float t) {
                       // The place is worked out afresh from `t` and not added up, so the frame
                       // rate cannot bend the path. A coin thrown straight up at 1250 peaks after
                       // about 0.66 seconds, 411 units up.
                       coin.node().local.position = launch * t - kUp * (kGravity * t * t / 2);
                       // Narrowing the coin looks like spinning. It keeps at least a fifth of its
                       // width, so it never vanishes edge on.
                       coin.node().local.scale.x = 0.2F + 0.8F * std::abs(std::cos((5 + 6 * vigour) * t));
                       // Opaque for the first 1.05 seconds, then fading to nothing at 1.5.
                       coin.opacity(1 - glm::smoothstep(0.7F * kDuration, kDuration, t));
                   });
    }
    // This tween changes nothing and serves as a timer: it removes the root, coins and all, when
    // their flight is over, in real time like theirs.
    Node& node = root.node();
    tweenValue(node, 0, 1,
               {.duration = kDuration, .inRealTime = true, .onComplete = [&node] { node.destroy(); }},
               [](float) {});
}

class BallTrail : public Drawable {
public:
    void draw(DrawList& list) const override {
        constexpr float kRadius = 0.24F;
        constexpr int kGlowsPerTick = 3;

        list.beginQuads(material, node().position());
        // A full path of 18 places has 17 gaps and so 51 glows. The signed size matters: an empty
        // path gives -3 here, and the loop does not run.
        for (int glow = 0; glow < kGlowsPerTick * (std::ssize(path) - 1); ++glow) {
            const int tick = glow / kGlowsPerTick;
            const float ticksAgo = static_cast<float>(glow) / kGlowsPerTick;
            // Glow 7, for example, lies 2.33 ticks back: a third of the way from place 2 to place
            // 3, with a freshness of 0.87.
            const float freshness = 1 - ticksAgo / kTicks;
            // A gap under 0.02 units shows nothing and one over 0.09 shows fully, so a ball at
            // rest does not glow.
            const float strength = glm::smoothstep(0.02F, 0.09F, glm::distance(path[tick], path[tick + 1]));
            const vec3 place = glm::mix(path[tick], path[tick + 1], glm::fract(ticksAgo));
            const vec2 reach(kRadius * (0.3F + 0.7F * freshness));
            list.addQuad({place, list.eye().rotation}, {-reach, reach},
                         kOrange.mixedWith(kGold, freshness).withAlpha(0.4F * freshness * strength), kGlow);
        }
    }

private:
    static constexpr int kTicks = 18;

    void onLateFrame() override {
        // Forgetting the path of a hidden ball prevents a streak from its old place to the one
        // where it reappears. The node must have a Model.
        if (!node().get<Model>()->isEnabled()) return path.clear();
        // While the game is paused no place is added, so the trail hangs still instead of
        // shrinking into the ball.
        if (Time::delta() > 0) path.push_front(node().position());
        // At most one place is added per frame, so dropping one is enough to keep the limit.
        if (path.size() > kTicks) path.pop_back();
    }

    Material material = sparks();
    std::deque<vec3> path; // the newest place first
};

} // namespace

void addBallTrail(Node& ball) {
    ball.add<BallTrail>();
}

void addEffectTemplates(Catalog& catalog) {
    catalog.addObject("ExplosionBolt", buildBasketBurst);
    catalog.addObject("Prefabs/BlockExplosive", buildBlockBurst);
    catalog.addObject("cashExplodeEffect", buildCoinBurst);
}

void addCameraFlashes(Node& node, vec3 reach) {
    // The delays spread over exactly one period, so the seven flashes are scattered through the
    // whole cycle instead of popping together.
    node.add<Particles>(Particles::Burst{.material = sparks(),
                                         .area = kStar,
                                         .count = 7,
                                         .delay = {0, 1.7F},
                                         .life = {0.14F},
                                         .size = {0.4F, 0.75F},
                                         .scatter = reach,
                                         .period = 1.7F});
}

} // namespace drovana
