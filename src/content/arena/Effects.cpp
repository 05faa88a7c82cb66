#include "content/arena/Effects.h"

#include "core/effects/DestroyItself.h"
#include "engine/Assets.h"
#include "engine/render/Particles.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"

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
    node.add<Particles>(Particles::Burst{.material = sparks(),
                                         .area = kShockRing,
                                         .colors = {cool},
                                         .life = {0.4F},
                                         .size = {size / 2},
                                         .growth = 5.5F});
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
    hands.local.position.y = 2.2F;
    addBlast(hands, Color{}, kIce, 0.7F);
}

} // namespace

void addEffectTemplates(Catalog& catalog) {
    catalog.addObject("ExplosionBolt", buildBasketBurst);
    catalog.addObject("Prefabs/BlockExplosive", buildBlockBurst);
}

void addCameraFlashes(Node& node, vec3 reach) {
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
