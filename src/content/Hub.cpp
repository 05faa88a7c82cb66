/*
 * Creates the nodes that hold the game's shared state and managers. The data hub gets its
 * materials first, then the texture lists, and last the opponents' starting kit, which is picked
 * from those lists. The other managers share the hub's node, except for level selection and sound,
 * which have nodes of their own.
 */
#include "content/Hub.h"

#include <fmt/core.h>

#include "content/Flags.h"
#include "content/Sounds.h"
#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "core/GarbageMemoryManager.h"
#include "core/VibrationManager.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"
#include "menus/dialogs/UnsavedProgressNotice.h"
#include "modes/GameModeManager.h"
#include "modes/map/LevelSelectionManager.h"

namespace drovana {
namespace {

constexpr float kReflection = 0.38F; // of players and ball in the varnish
constexpr float kKitGloss = 0.22F;
constexpr float kBallGloss = 0.2F;

// Files are named by number, so an index in the result is also the item's number: with a count of
// 3, "balls" gives balls/0, balls/1 and balls/2.
std::vector<TexturePtr> itemTextures(std::string_view folder, int count) {
    std::vector<TexturePtr> textures(count);
    for (int item = 0; item < count; ++item)
        textures[item] = Assets::texture(fmt::format("{}/{}", folder, item));
    return textures;
}

void addDataHandler(Node& node) {
    auto& hub = node.add<DataHandler>();
    hub.playerKit = makeMaterial({.gloss = kKitGloss, .reflection = kReflection});
    // A second material with the same values, so that the opponents' texture can be set below
    // without changing the player's kit.
    hub.enemyKit = makeMaterial(*hub.playerKit);
    hub.Ground = makeMaterial({.lit = false, .layer = 1}); // its light is baked, and all else stands on it
    hub.BallMaterial = makeMaterial({.gloss = kBallGloss, .reflection = kReflection});

    hub.kits = itemTextures("kits", BasketBallConstants::kKitCount);
    hub.groundTextures = itemTextures("floors", BasketBallConstants::kStadiumCount);
    hub.ballTextures = itemTextures("balls", BasketBallConstants::kBallCount);
    // The thumbnails follow the order of the kits, so one index serves both lists.
    for (int kit = 0; kit < BasketBallConstants::kKitCount; ++kit) {
        hub.kitsAvtars.push_back(Assets::sprite(fmt::format("kits/thumb{}", kit)));
    }
    hub.allflags = allFlags();

    // For a match that starts before any screen has dressed the opponents.
    hub.enemyKit->texture = hub.kits[hub.currentEenemyKit];
}

} // namespace

void addHub() {
    Node& node = createNode("DataHandler");
    addDataHandler(node);
    node.add<GameModeManager>();
    node.add<VibrationManager>();
    node.add<GarbageMemoryManager>();
    node.add<UnsavedProgressNotice>();
    createNode("LevelSelectionManager").add<LevelSelectionManager>();
    addSoundManager();
}

} // namespace drovana
