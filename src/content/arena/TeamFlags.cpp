/*
 * Builds the cloth, poles and names of both teams' flags under one node. Each waving flag is a
 * strip whose columns follow the bones of a single Breeze, so all of them move in step. The teams
 * share one layout, and a sign called `hand` mirrors it. The poles of both gather in one mesh,
 * which is built only after both teams have added theirs.
 */
#include "content/arena/TeamFlags.h"

#include <array>
#include <cmath>

#include "content/arena/Stands.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/effects/FlagScript.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/render/TextModel.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr bowl::Level kHungTop{10, 13.5F};
constexpr float kHungAside = 4; // from the middle of each side
constexpr int kRipples = 4;     // bones, after the one that stands still

// Moves each bone a little behind the one before, so that a wave runs through the cloth.
class Breeze : public Skin {
public:
    // Bone 0 stays still and the others sway further the higher their number, from 0.06 for bone 1
    // to 0.12 for bone 4. Each lags 1.5 radians behind its neighbour, and a full sway takes about
    // 1.26 seconds.
    void boneMatrices(std::vector<glm::mat4>& matrices) const override {
        matrices = {glm::mat4(1)};
        for (int ripple = 1; ripple <= kRipples; ++ripple) {
            const auto wave = static_cast<float>(std::sin(5 * Time::now() - 1.5 * ripple));
            const float reach = 0.04F + 0.02F * static_cast<float>(ripple);
            matrices.push_back(glm::translate(glm::mat4(1), wave * reach * vec3(1, 0.8F, 1)));
        }
    }
};

struct Place {
    int side;
    float along; // for the user's team; the other's is its mirror image
    int row;
};

constexpr std::array<Place, 7> kFanFlags{
    {{0, -2.4F, 1}, {0, -8.2F, 3}, {0, -14.6F, 1}, {2, -3.6F, 1}, {6, -3.6F, 1}, {4, -9, 4}, {4, 6, 2}}};

// A flag whose top left corner is at `along` and `top`.
void addCloth(MeshBuilder& cloth, int side, float along, bowl::Level top, float width) {
    // The builder may already hold earlier flags, so only the vertices from here on get their
    // bones below.
    const std::size_t first = cloth.vertices().size();
    cloth.surface(kRipples, 1, [&](int column, int row) {
        // Row 0 is the lower edge: a flag 1.5 wide is 1.125 high.
        const float drop = row == 0 ? width * 0.75F : 0;
        return bowl::point(side, along + width * static_cast<float>(column) / kRipples,
                           {top.depth, top.height - drop});
    });
    int index = 0;
    for (Vertex& vertex : cloth.vertices().subspan(first)) {
        // Relies on the vertices coming row by row, five to a row. Column 0 gets the still bone,
        // which holds that edge to the pole, and the odd columns are darker to look like folds.
        const int column = index++ % (kRipples + 1);
        vertex.bones[0] = column;
        if (column % 2 == 1) vertex.color = Color::hex(0xD0D0D8);
    }
}

// `hand` is 1 for the user's team and -1 for the other.
void addFlagsOfTeam(Node& node, Breeze& breeze, MeshBuilder& poles, const MaterialPtr& material, float hand) {
    constexpr float kWaved = 1.5F; // widths
    constexpr float kHung = 4.4F;

    MeshBuilder cloth;
    for (const Place& place : kFanFlags) {
        const bowl::Level seat = kLowerTier.row(place.row);
        const bowl::Level tip{seat.depth + 0.1F, seat.height + 2.3F};
        // Mirrors the flag's middle, then steps back half a width. A place at -2.4 spans -3.15 to
        // -1.65 for the user's team and 1.65 to 3.15 for the other.
        const float along = hand * place.along - kWaved / 2;
        addCloth(cloth, place.side, along, tip, kWaved);
        bowl::addPanel(poles, place.side, {along - 0.05F, along}, {tip.depth, seat.height + 0.7F}, tip);
    }
    // This one lies flat in front of the boards, just above height zero so that it does not
    // coincide with a surface there.
    const float painted = -hand * 7.4F;
    bowl::addPanel(cloth, bowl::kFarSide, {painted - 0.9F, painted + 0.9F}, {-1.65F, 0.004F},
                   {-0.3F, 0.004F});
    node.add<Model>(cloth.build(), material).skin = breeze;

    MeshBuilder hung;
    // Steps by two to skip the corners.
    for (int side = 0; side < bowl::kSides; side += 2) {
        addCloth(hung, side, -hand * kHungAside - kHung / 2, kHungTop, kHung);
    }
    node.findNamed(kRoofFlags)->add<Model>(hung.build(), material).skin = breeze;
}

// Above the flags that hang from the roof.
void addTeamName(Node& node, const std::string& name, float hand) {
    for (int side = 0; side < bowl::kSides; side += 2) {
        Node& sign = node.addChild("Team name");
        sign.local.position =
            bowl::point(side, -hand * kHungAside, {kHungTop.depth, kHungTop.height + 0.55F});
        // Neighbouring sides, corners included, are 45 degrees apart, so side 2 turns by 180.
        sign.turn(90 + 45 * static_cast<float>(side));
        auto& text = sign.add<TextModel>();
        text.text = name;
        text.height = 0.7F;
    }
}

} // namespace

void addTeamFlags(Node& scenery, bool hasVisitors) {
    Node& node = scenery.addChild("Flags");
    auto& breeze = node.add<Breeze>();
    auto& flags = node.add<FlagScript>();
    flags.ownFlag =
        makeMaterial({.color = Color::hex(0xE8E8E8), .blend = Material::Blend::Cutout, .lit = false});
    // A copy, so that a change to one team's material leaves the other's alone.
    flags.OppFlag = makeMaterial(*flags.ownFlag);
    const std::string& ownName = DataHandler::instance->mySelectedTeam;

    // Must exist before addFlagsOfTeam runs, which finds it by name.
    Node& roof = node.addChild(kRoofFlags);
    MeshBuilder poles;
    addFlagsOfTeam(node, breeze, poles, flags.ownFlag, 1);
    addFlagsOfTeam(node, breeze, poles, hasVisitors ? flags.OppFlag : flags.ownFlag, -1);
    addTeamName(roof, ownName, 1);
    addTeamName(roof, hasVisitors ? ControllerScript::team2Name : ownName, -1);
    node.add<Model>(poles.build(), makeMaterial({.color = Color::hex(0xC8CEDC), .lit = false}));
}

} // namespace drovana
