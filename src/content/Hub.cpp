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
#include "modes/GameModeManager.h"

namespace drovana {
namespace {

constexpr float kBallGloss = 0.2F;

// TODO(wire): Assets::texture and Assets::sprite, once kits, floors and balls are all baked.
std::vector<TexturePtr> numberedTextures(std::string_view stem, int count) {
    std::vector<TexturePtr> textures;
    for (int index = 0; index < count; ++index)
        textures.push_back(Assets::findTexture(fmt::format("{}{}", stem, index)));
    return textures;
}

void addDataHandler(Node& node) {
    auto& hub = node.add<DataHandler>();
    hub.playerKit = makeMaterial();
    hub.enemyKit = makeMaterial();
    hub.Ground = makeMaterial({.lit = false, .layer = 1}); // its light is baked, and all else stands on it
    hub.BallMaterial = makeMaterial({.gloss = kBallGloss, .reflection = 0.4F});

    hub.kits = numberedTextures("kits/", BasketBallConstants::kKitCount);
    hub.groundTextures = numberedTextures("floors/", BasketBallConstants::kStadiumCount);
    hub.ballTextures = numberedTextures("balls/", BasketBallConstants::kBallCount);
    for (TexturePtr& thumbnail : numberedTextures("kits/thumb", BasketBallConstants::kKitCount)) {
        hub.kitsAvtars.push_back({.texture = std::move(thumbnail)});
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
    addSoundManager();
}

} // namespace drovana
