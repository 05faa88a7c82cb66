/*
 * Puts together what is seen of the arena under one root node. The Stadium component comes first,
 * because the floor, the stands and the baskets are all built through it. Carpet, windows,
 * entrances and roof are made here from rings and panels of the bowl's plan, so they keep to the
 * same corners as the stands. The two nets are handed back, to be told later which ball to watch.
 */
#include "content/arena/Scenery.h"

#include "content/arena/Baskets.h"
#include "content/arena/Floor.h"
#include "content/arena/Net.h"
#include "content/arena/Stadium.h"
#include "content/arena/Stands.h"
#include "content/arena/TeamFlags.h"
#include "core/effects/GroundTextures.h"
#include "engine/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

constexpr bowl::Level kTopRow = kUpperTier.row(kUpperTier.rows);
// Straight above the top row, so the windows between the two stand upright.
constexpr bowl::Level kEaves{kTopRow.depth, 17};
constexpr int kBehindAll = 2; // layer

// The carpet around the floor and the windows above the stands, which differ from match to match.
void addSurroundings(Node& scenery) {
    constexpr float kCarpetTile = 1.2F;
    constexpr float kWindowRepeat = 22;

    MeshBuilder carpet;
    for (int side = 0; side < bowl::kSides; ++side) {
        // The carpet lies a little below the floor, so the two do not flicker where they meet. It
        // goes out as far as the eaves on the near side and its corners, and only 1 unit
        // elsewhere.
        bowl::addBand(carpet, side, {0, -0.01F}, {bowl::isNear(side) ? kEaves.depth : 1, -0.01F});
    }
    // Taking the texture from world x and z lets the pattern run on from one side to the next
    // without a seam.
    for (Vertex& vertex : carpet.vertices())
        vertex.uv = vec2(vertex.position.x, vertex.position.z) / kCarpetTile;

    MeshBuilder windows;
    // Leaves out a hundredth at the top and the bottom, to keep the picture's outermost rows off
    // the windows' edges.
    windows.uvArea = {{0, 0.01F}, {1, 0.99F}};
    bowl::addPictureRing(windows, kTopRow, kEaves, kWindowRepeat);

    Node& node = scenery.addChild("Surroundings");
    auto& textures = node.add<GroundTextures>();
    // Both materials start without a picture, and the component is given them so that it can reach
    // them later.
    textures.ground =
        node.add<Model>(carpet.build(), makeMaterial({.lit = false, .layer = kBehindAll})).material;
    textures.bg =
        node.add<Model>(windows.build(), makeMaterial({.lit = false, .layer = kBehindAll})).material;
}

// The game's logo over a lit doorway, at the end of the tunnel in each near corner.
void addEntrances(Node& scenery) {
    // Just in front of the boards, since panels at the same depth would flicker against them.
    constexpr float kWall = kUpperBoards.depth - 0.05F;
    constexpr float kHalf = kTunnelWidth / 2;

    MeshBuilder logos;
    MeshBuilder doors;
    for (const int corner : {bowl::kNearSide - 1, bowl::kNearSide + 1}) {
        // Half as tall as it is wide, and clear of the doors, which end 0.1 lower.
        bowl::addPanel(logos, corner, {-kHalf, kHalf}, {kWall, 2.5F}, {kWall, 2.5F + kHalf});
        bowl::addPanel(doors, corner, {-kHalf, -0.05F}, {kWall, 0}, {kWall, 2.4F});
        bowl::addPanel(doors, corner, {0.05F, kHalf}, {kWall, 0}, {kWall, 2.4F});
    }
    // Only the vertices on the ground get the dark colour, so each door shades from dark to
    // bright. This has to come before the strips below are added: they lie at 0.004, which counts
    // as above 0, and would turn bright too.
    for (Vertex& vertex : doors.vertices())
        vertex.color = Color::hex(vertex.position.y > 0 ? 0xFFD9A0 : 0x8A4A20);

    // The light from the doorway falls along the tunnel's floor.
    constexpr float kFloor = 0.004F;
    for (const int corner : {bowl::kNearSide - 1, bowl::kNearSide + 1}) {
        doors.color = Color::hex(0x2A2238);
        bowl::addPanel(doors, corner, {-kHalf, kHalf}, {0, kFloor}, {kWall / 2, kFloor});
        doors.color = Color::hex(0x5C3A2A);
        bowl::addPanel(doors, corner, {-kHalf, kHalf}, {kWall / 2, kFloor}, {kWall, kFloor});
    }

    Node& node = scenery.addChild("Entrances");
    node.add<Model>(doors.build(), makeMaterial({.lit = false}));
    node.add<Model>(logos.build(), makeMaterial({.texture = Assets::texture("ui/logo"),
                                                 .blend = Material::Blend::Transparent,
                                                 .lit = false}));
}

// Rings of dark panels and lamps. Like the walls, it is seen only from within.
void addRoof(Node& scenery) {
    constexpr float kLampPitch = 2;
    constexpr bowl::Level kCrown{0, 21};

    MeshBuilder roof;
    for (int side = 0; side < bowl::kSides; ++side) {
        roof.color = Color::hex(side % 2 == 0 ? 0x0D1430 : 0x0A1028);
        bowl::addBand(roof, side, kEaves, kCrown);
        // The band stops above the floor's edge. These triangles, one for each side, meet over the
        // centre spot and close the roof.
        roof.triangle(bowl::point(side, -bowl::length(side, 0) / 2, kCrown), kUp * kCrown.height,
                      bowl::point(side, bowl::length(side, 0) / 2, kCrown));

        roof.color = Color::hex(0xFFF6DE);
        for (const bowl::Level rig : {bowl::Level{9, 16.5F}, bowl::Level{2, 18.5F}}) {
            // Lamps are counted from the middle outwards, leaving room at the corners. An edge of
            // 20 units gives 4 to either side, 9 in all, and the last ends at 8.45 of the 10 units
            // available.
            const int reach = static_cast<int>(bowl::length(side, rig.depth) / 2 / kLampPitch - 0.5F);
            for (int lamp = -reach; lamp <= reach; ++lamp) {
                const vec2 along = kLampPitch * static_cast<float>(lamp) + vec2(-0.45F, 0.45F);
                // Rises as much as it goes inwards, which tilts the lamp by 45 degrees.
                bowl::addPanel(roof, side, along, rig, {rig.depth - 0.4F, rig.height + 0.4F});
            }
        }
    }
    scenery.addChild("Roof").add<Model>(roof.build(), makeMaterial({.lit = false, .layer = kBehindAll}));
}

} // namespace

void Scenery::followBall(Node& ball) const {
    // Replaces whatever ball the nets watched before. Both nets must still exist.
    for (const Ref<Net>& net : nets) net->ball = ball;
}

Scenery buildScenery(bool hasVisitors) {
    Node& root = createNode("Scenery");
    auto& stadium = root.add<Stadium>();
    addFloor(stadium);
    addStands(stadium);
    addTeamFlags(root, hasVisitors);
    addSurroundings(root);
    addEntrances(root);
    addRoof(root);
    // The braces are evaluated in order, so the first net belongs to end 1 and the second to end
    // -1.
    return {root, {addBasket(stadium, 1), addBasket(stadium, -1)}};
}

} // namespace drovana
