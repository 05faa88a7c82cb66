#include "content/arena/Stands.h"

#include <cmath>
#include <utility>

#include "content/arena/Effects.h"
#include "content/arena/Stadium.h"
#include "core/effects/BannerControl.h"
#include "core/effects/UVScrollForCrowd.h"
#include "engine/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace drovana {
namespace {

using bowl::Level;

// The crowd's sheet.
constexpr int kFansInSheet = 32;
constexpr int kCrowdFrames = 4;
constexpr float kFanWidth = 0.6F;
constexpr float kFanHeight = 1.35F;

constexpr float kAisleWidth = 0.9F;
constexpr float kBoardHeight = 0.85F;
constexpr float kBoardRepeat = 8 * kBoardHeight;
constexpr float kTrimHeight = 0.06F;

struct Meshes {
    MeshBuilder seats;
    MeshBuilder steps;
    MeshBuilder crowd;
    MeshBuilder trim;
};

Color grey(float level) {
    return {level, level, level};
}

// The court is lit, and the stands fade into the dark.
float lightAt(Level level) {
    return 0.3F + 0.56F * std::exp(-level.depth / 6);
}

// Where a side's aisles are, as distances from its middle.
std::vector<float> aislesOf(int side) {
    if (side % 2 != 0) return {};
    return side % 4 == 0 ? std::vector{-12.6F, -4.2F, 4.2F, 12.6F} : std::vector{-4.6F, 4.6F};
}

// Each block begins at another fan of the sheet, and some are mirrored, so that no pattern shows.
void seatFans(MeshBuilder& crowd, int side, vec2 along, Level seat) {
    if (along.y - along.x < kFanWidth) return;
    const int block = static_cast<int>(crowd.vertices().size() / 4);
    const auto first = static_cast<float>((block * block * 7 + block * 11) % 61);
    const float count = std::round((along.y - along.x) / kFanWidth) * (block % 3 == 0 ? -1.0F : 1.0F);
    crowd.uvArea = {{first / kFansInSheet, 0.03F}, {(first + count) / kFansInSheet, 0.95F}};
    crowd.color = grey(lightAt(seat));
    seat.depth += Tier::kRowDepth / 2;
    bowl::addPanel(crowd, side, along, seat, {seat.depth, seat.height + kFanHeight});
}

// Whether a side has treads. The camera looks down through the near side, whose risers overlap instead.
bool hasTreads(int side) {
    return side != bowl::kNearSide;
}

// One step of an aisle, with a light along its edge.
void addStep(Meshes& meshes, int side, vec2 along, Level front, float rise) {
    const Level start{front.depth - 0.3F, front.height + 0.01F};
    const Level foot{start.depth + Tier::kRowDepth, start.height};
    const Level edge{foot.depth, foot.height + rise};
    const Level underLight{edge.depth, edge.height - 0.04F};

    meshes.steps.color = grey(lightAt(front) * 0.8F);
    if (hasTreads(side)) bowl::addPanel(meshes.steps, side, along, start, foot);
    meshes.steps.color = grey(lightAt(front) * 0.5F);
    bowl::addPanel(meshes.steps, side, along, foot, underLight);
    meshes.trim.color = grey(0.8F);
    bowl::addPanel(meshes.trim, side, along, underLight, edge);
}

// The teams walk in through a tunnel in the lower tier of each near corner, between two walls.
bool hasTunnel(int side, const Tier& tier) {
    return &tier == &kLowerTier && bowl::isNear(side) && side != bowl::kNearSide;
}

void addTunnelWalls(Meshes& meshes, int corner) {
    const Level first{0, kBoardHeight};
    const Level last{kUpperBoards.depth, kLowerTier.row(kLowerTier.rows).height + kBoardHeight};
    const auto addWall = [&](MeshBuilder& mesh, float hand, Level from, Level to, vec2 drops) {
        vec3 front = bowl::point(corner, hand * kTunnelWidth / 2, from);
        vec3 back = bowl::point(corner, hand * kTunnelWidth / 2, to);
        if (hand > 0) {
            std::swap(front, back);
            std::swap(drops.x, drops.y);
        }
        mesh.quad(front - kUp * drops.x, front, back, back - kUp * drops.y);
    };
    for (const float hand : {-1.0F, 1.0F}) {
        meshes.seats.color = grey(0.55F);
        addWall(meshes.seats, hand, first, last, {first.height, last.height});
        meshes.trim.color = {};
        addWall(meshes.trim, hand, {first.depth, first.height + kTrimHeight},
                {last.depth, last.height + kTrimHeight}, vec2(kTrimHeight));
    }
}

// The match camera hangs over the near side and sees through its stands, which face only the court. There
// and in the corners beside it the rows are drawn on the floor too, where they show from above.
void addFootprint(Meshes& meshes, int side, Level front, Level back, float gap) {
    constexpr float kLift = 0.005F;
    const Level seat{front.depth + Tier::kRowDepth * 0.6F, kLift};
    meshes.seats.color = grey(lightAt(front) * 0.45F);
    bowl::addBand(meshes.seats, side, {front.depth, kLift}, seat, gap);
    meshes.seats.color = grey(lightAt(front) * 0.8F);
    bowl::addBand(meshes.seats, side, seat, {back.depth, kLift}, gap);
}

void addRow(Meshes& meshes, const Tier& tier, int row, int side) {
    const Level front = tier.row(row);
    const Level back{tier.row(row + 1).depth, front.height};
    const Level seatTop{back.depth, back.height + tier.rise};
    const float gap = hasTunnel(side, tier) ? kTunnelWidth : 0;

    if (bowl::isNear(side) && &tier == &kLowerTier)
        addFootprint(meshes, side, row == 0 ? Level{} : front, back, gap); // the first from the boards
    meshes.seats.color = grey(lightAt(front) * 0.45F);
    if (hasTreads(side)) bowl::addBand(meshes.seats, side, front, back, gap);
    meshes.seats.color = grey(lightAt(front) * 0.8F);
    bowl::addBand(meshes.seats, side, hasTreads(side) ? back : Level{back.depth, back.height - 1}, seatTop,
                  gap);

    const float halfLength = bowl::length(side, front.depth + Tier::kRowDepth / 2) / 2;
    float from = -halfLength;
    for (const float aisle : aislesOf(side)) {
        const vec2 step = aisle + vec2(-kAisleWidth, kAisleWidth) / 2.0F;
        seatFans(meshes.crowd, side, {from, step.x}, front);
        addStep(meshes, side, step, front, tier.rise);
        from = step.y;
    }
    if (gap > 0) {
        seatFans(meshes.crowd, side, {from, -gap / 2}, front);
        from = gap / 2;
    }
    seatFans(meshes.crowd, side, {from, halfLength}, front);
}

// The dark wall at the front of a tier, which carries its boards, and the strip of light that tops it.
void addParapet(Meshes& meshes, Level foot, float height) {
    const Level top{foot.depth + 0.02F, height};
    const Level lip{top.depth, height + kTrimHeight};
    meshes.seats.color = grey(0.3F);
    meshes.trim.color = {};
    for (int side = 0; side < bowl::kSides; ++side) {
        bowl::addBand(meshes.seats, side, {top.depth, foot.height}, top);
        bowl::addBand(meshes.trim, side, top, lip);
        if (side != bowl::kNearSide) bowl::addBand(meshes.seats, side, lip, {lip.depth + 0.25F, lip.height});
    }
}

void addBoards(Node& stands, Level foot, float firstWait, Material material) {
    MeshBuilder boards;
    boards.uvArea = {{0, 0.003F}, {1, 0.247F}};
    bowl::addPictureRing(boards, foot, {foot.depth, foot.height + kBoardHeight}, kBoardRepeat);

    material.texture = Assets::texture("arena/boards");
    material.lit = false;
    Node& node = stands.addChild("Boards");
    node.add<Model>(boards.build(), makeMaterial(material));
    auto& scroller = node.add<BannerControl>();
    scroller.stayTime = 9;
    scroller.waitPeriod = firstWait;
}

void addCrowd(Node& stands, MeshPtr fans, const MaterialPtr& material) {
    material->texture = Assets::texture("arena/crowd");
    Node& node = stands.addChild("Crowd");
    node.add<Model>(std::move(fans), material);
    auto& frames = node.add<UVScrollForCrowd>();
    frames.spriteSheetMaterial = material;
    frames.spriteCount = frames.uvAnimationTileY = kCrowdFrames;
    frames.uvAnimationTileX = 1;
    frames.framesPerSecond = 6;

    for (const int side : {0, 2, 6}) {
        Node& flashes = node.addChild("Flashes");
        flashes.local.position = bowl::point(side, 0, {2.5F, 3.6F});
        const vec3 toCorner = bowl::point(side, bowl::length(side, 0) / 2, {}) - bowl::point(side, 0, {});
        addCameraFlashes(flashes, withY(glm::abs(toCorner), 1.6F));
    }
}

} // namespace

void addStands(Stadium& stadium) {
    Meshes meshes;
    addParapet(meshes, {}, kBoardHeight);
    addParapet(meshes, {kUpperBoards.depth, 0}, kUpperBoards.height + kBoardHeight);
    addTunnelWalls(meshes, bowl::kNearSide - 1);
    addTunnelWalls(meshes, bowl::kNearSide + 1);

    // From the front row back, so that hidden fans are never shaded.
    for (int side = 0; side < bowl::kSides; ++side) {
        meshes.seats.color = grey(0.25F);
        bowl::addBand(meshes.seats, side, {kLowerTier.front.depth, 0}, kLowerTier.front,
                      hasTunnel(side, kLowerTier) ? kTunnelWidth : 0);
        for (int row = 0; row < kLowerTier.rows; ++row) addRow(meshes, kLowerTier, row, side);
        for (int row = 0; row < kUpperTier.rows; ++row) addRow(meshes, kUpperTier, row, side);
    }

    Node& stands = stadium.node().addChild("Stands");
    stadium.seats->layer = 1;
    stands.add<Model>(meshes.seats.build(), stadium.seats);
    stands.add<Model>(meshes.steps.build(), makeMaterial({.color = Color::hex(0x8C96B4), .lit = false}));
    stands.add<Model>(meshes.trim.build(), stadium.trim);
    addCrowd(stands, meshes.crowd.build(), stadium.crowd);
    addBoards(stands, {}, 0, {.reflection = 0.08F});
    addBoards(stands, kUpperBoards, 5, {.color = grey(0.8F)});
}

} // namespace drovana
