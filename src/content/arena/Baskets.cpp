/*
 * Builds a whole basket out of generated meshes: padding, steel, glass, lights, shadow and net.
 * The parts are modelled for the +z end, in the coordinates of one parent node, and the other end
 * is made by turning that node. Positions derive from the court's constants, so that the ring, the
 * board and the net stay lined up when those change. The caller gets the net back.
 */
#include "content/arena/Baskets.h"

#include "content/arena/Court.h"
#include "content/arena/Net.h"
#include "content/arena/Stadium.h"
#include "core/effects/AnimatedTextureUV.h"
#include "engine/Assets.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace drovana {
namespace {

using namespace court;

constexpr float kBoardTop = kBoardBottom + kBoardHeight;
constexpr float kBoardBack = kBoardZ + kBoardThickness;

MeshPtr buildPadding() {
    MeshBuilder pads;
    pads.box({0, kPostPadHeight / 2, kPostZ}, {kPostPadWidth, kPostPadHeight, kPostPadWidth});

    // The counterweight: a square lathe, set corner to corner, makes a box with bevelled edges.
    pads.smooth = false;
    pads.pose = {{0, 0, kPostZ + 0.45F}, rotationAbout(kUp, 45)};
    // Each pair is a radius and a height. With four segments the radius runs to a corner, so a
    // radius of 1.0 gives sides of about 1.41; the step from 1.0 to 0.8 near the top is the bevel.
    pads.lathe({{1.0F, 0.06F}, {1.0F, 0.8F}, {0.8F, 1.0F}, {0, 1.0F}}, 4);
    // Back to no pose, or the board's pads below would be shifted and turned as well.
    pads.pose = {};

    const float middle = kBoardZ + kBoardThickness / 2;
    // Boxes are given by centre and full size. This strip reaches from 0.08 below the board's
    // lower edge to 0.02 above it, and the side pads, from 0.02 to 0.42, begin where it ends.
    pads.box({0, kBoardBottom - 0.03F, middle}, {kBoardWidth + 0.12F, 0.1F, 0.14F});
    for (const float side : {-1.0F, 1.0F}) {
        pads.box({side * (kBoardWidth / 2 + 0.02F), kBoardBottom + 0.22F, middle}, {0.08F, 0.4F, 0.14F});
    }
    return pads.build();
}

MeshPtr buildSteel() {
    // The arm bends at the elbow and ends at the hand, 0.05 behind the back of the board.
    const vec3 elbow{0, 3.25F, kPostZ - 0.35F};
    const vec3 hand{0, kRingHeight + 0.1F, kBoardBack + 0.05F};

    MeshBuilder steel;
    steel.color = Color::hex(0xEEF2FA);
    steel.tube(
        {{0, kPostPadHeight, kPostZ}, {0, 2.95F, kPostZ - 0.05F}, elbow, elbow - kForward * 0.5F, hand},
        0.13F, 8);
    steel.tube({{0, 1.0F, kPostZ + 0.9F}, {0, 2.9F, kPostZ + 0.02F}}, 0.06F);
    for (const float side : {-1.0F, 1.0F}) {
        const float edge = side * kBoardWidth / 2;
        // Both braces start from one point behind the board and spread to its top corners.
        steel.tube({{0, 3.25F, kBoardBack + 1.5F}, {edge * 0.9F, kBoardTop - 0.05F, kBoardBack}}, 0.03F, 5);
        steel.box({edge, kBoardBottom + kBoardHeight / 2, kBoardZ + kBoardThickness / 2},
                  {0.05F, kBoardHeight, kBoardThickness});
    }
    steel.box({0, kBoardTop, kBoardZ + kBoardThickness / 2}, {kBoardWidth + 0.05F, 0.05F, kBoardThickness});

    // The colour holds for the shapes added after it, so a single mesh carries pale steel and an
    // orange ring.
    steel.color = Color::hex(0xFF4E12);
    steel.torus(ringCentre(1), kRingRadius, kRingThickness / 2, 20, 6);
    steel.box({0, kRingHeight - 0.05F, kBoardZ - 0.02F}, {0.2F, 0.16F, 0.17F});
    return steel.build();
}

// An upright rectangle that faces the court.
MeshPtr buildPanel(const Rect& shape, float z) {
    // The corners go up, across and down from the minimum. The reverse order would turn the face
    // away from the court.
    MeshBuilder panel;
    panel.quad({shape.min, z}, {shape.min.x, shape.max.y, z}, {shape.max, z}, {shape.max.x, shape.min.y, z});
    return panel.build();
}

Net& addNet(Node& basket) {
    MeshBuilder cords;
    // Ten repeats around ten segments put one repeat of the cord texture on each segment.
    cords.uvArea = {{0, 0}, {10, 3.5F}};
    cords.bones = {0, 1};
    cords.lathe({{0.17F, -Net::kLength}, {0.17F, -0.38F}, {0.22F, -0.19F}, {kRingRadius, 0}}, 10);
    // The weight of the second bone is 0 at the rim, where y is 0, and 1 at the hem, where y is
    // -kLength. The rim thus stays with the first bone while the hem follows the second. This
    // relies on the mesh having its origin at the ring's centre.
    for (Vertex& vertex : cords.vertices()) vertex.secondBoneWeight = -vertex.position.y / Net::kLength;

    Node& node = basket.addChild("Net");
    node.local.position = ringCentre(1);
    auto& net = node.add<Net>();
    const Material cord{.texture = Assets::texture("arena/net"),
                        .blend = Material::Blend::Transparent,
                        .lit = false,
                        .twoSided = true};
    node.add<Model>(cords.build(), makeMaterial(cord)).skin = net;
    return net;
}

void addChasingLights(Node& basket) {
    Node& node = basket.addChild("Lights");
    // The panel stands 0.01 in front of the post's pad, since two faces in one plane would
    // flicker.
    node.add<Model>(buildPanel({{-0.22F, 1.2F}, {0.22F, 2.1F}}, kPostZ - kPostPadWidth / 2 - 0.01F),
                    makeMaterial({.texture = Assets::texture("arena/chase"), .lit = false}));
    auto& frames = node.add<AnimatedTextureUV>();
    // Four frames at 5 a second make a cycle of 0.8 seconds.
    frames.colCount = frames.rowCount = 2;
    frames.fps = 5;
    frames.loop = frames.playOnAwake = true;
}

} // namespace

Net& addBasket(Stadium& stadium, float end) {
    Node& basket = stadium.node().addChild("Basket");
    // The shapes are the same on the left and the right, so a half turn serves as well as a mirror
    // image.
    if (end < 0) basket.turn(180);

    basket.add<Model>(buildPadding(), stadium.padding);
    basket.add<Model>(buildSteel(), makeMaterial({.gloss = 0.6F}));
    basket.add<Model>(buildPanel({{-kBoardWidth / 2, kBoardBottom}, {kBoardWidth / 2, kBoardTop}}, kBoardZ),
                      makeMaterial({.texture = Assets::texture("arena/backboard"),
                                    .blend = Material::Blend::Transparent,
                                    .lit = false,
                                    .twoSided = true}));
    addChasingLights(basket);

    Node& foot = basket.addChild("Shadow");
    foot.local.position = {0, 0, kPostZ + 0.35F};
    foot.add<BlobShadow>(1.5F).strength = 0.8F;
    return addNet(basket);
}

} // namespace drovana
