/*
 * Runs the shared hub: it dresses the kit, floor and ball materials, grants shop items and rations
 * the offer pop-ups. On creation it claims the static instance, stays alive across scene loads,
 * then applies the stored looks and grants the default items. Item changes go through showItem,
 * which swaps the texture of a shared material, so whatever uses that material changes with it.
 * Unlocks and choices are kept through BasketBallConstants, while the pop-up counters live in the
 * object and start at zero in each run.
 */
#include "core/DataHandler.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/Singleton.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "platform/Preferences.h"
#include "services/ads/AdController.h"
#include "services/rewards/InAppPopupDialogue.h"

namespace drovana {
namespace {

using Progress = BasketBallConstants;

constexpr int kRequestsPerOffer = 3;
constexpr int kLastRandomGround = 6;

// An index outside the list is replaced by the default item. If the list lacks even that one, for
// instance because it is empty, at() throws std::out_of_range.
void showItem(Material& material, const std::vector<TexturePtr>& textures, int index) {
    material.texture =
        textures.at(index >= 0 && index < std::ssize(textures) ? index : Progress::kDefaultItem);
}

// Covers the indices from 0 to count - 1, so count is a number of items and not the last index.
void unlockItems(std::string_view prefix, int count) {
    const Preferences::Transaction transaction;
    for (int index = 0; index < count; ++index) Progress::unlockItem(Progress::itemKey(prefix, index));
}

} // namespace

void DataHandler::changePlayerkit(int target) {
    currentPlayerKit = target;
    showItem(*playerKit, kits, target);
    Progress::setMyUniformTexture(target);
}

void DataHandler::changeEnemyKit(int target) {
    currentEenemyKit = target;
    showItem(*enemyKit, kits, target);
}

// Starting from the player's own kit makes the loop draw at least once, and it repeats until the
// kits differ. The range must hold a second kit, or the loop would never end.
void DataHandler::drawEnemyKit() {
    int kit = currentPlayerKit;
    while (kit == currentPlayerKit) kit = Random::integer(1, BasketBallConstants::kKitCount);
    changeEnemyKit(kit);
}

void DataHandler::setupGroudTexture(int target) {
    showItem(*Ground, groundTextures, target);
}

void DataHandler::setupBallTexture(int target) {
    showItem(*BallMaterial, ballTextures, target);
}

void DataHandler::changeGroundTexture() {
    // The upper bound is exclusive, hence the + 1: floors 1 to 6 can come up, floor 0 cannot.
    currentGround = Random::integer(1, kLastRandomGround + 1);
    setupGroudTexture(currentGround);
}

// Names must match exactly. The reference points into allflags, so it is valid only while that
// list is unchanged; an empty list throws.
const Sprite& DataHandler::myflag(std::string_view name) const {
    const auto found = std::ranges::find(allflags, name, &Sprite::name);
    return found == allflags.end() ? allflags.at(0) : *found;
}

void DataHandler::unlockPlayers() {
    unlockItems(Progress::kSquadSlots, Progress::kSquadSlotCount);
}

// The bundle includes one kit more than the shop sells.
void DataHandler::unlockallKits() {
    unlockItems(Progress::kits, Progress::kKitCount + 1);
}

void DataHandler::unlockallBall() {
    unlockItems(Progress::ball, Progress::kBallCount);
}

void DataHandler::unlockallEnvr() {
    unlockItems(Progress::enviorment, Progress::kStadiumCount);
}

void DataHandler::SpawnInAppPopUpDialogue(InAppState state, bool isRewarded, ShowPoint showPoint) {
    if (!AllowPopUp(showPoint)) return;
    // Set before the pop-up is instantiated, so that it finds its type when it starts.
    InAppPopupDialogue::SetDialogueType(state, isRewarded);
    instantiate(Menu_InAppPpUp);
}

void DataHandler::SpawnARandomPopUp() {
    const auto state = static_cast<InAppState>(Random::integer(0, kInAppStateCount));
    // ShowPoint::none bypasses the ration, so this pop-up opens on every call and uses up no
    // shop's turn.
    SpawnInAppPopUpDialogue(state, Progress::rewardAdOfferClicked, ShowPoint::none);
}

bool DataHandler::AllowPopUp(ShowPoint showPoint) {
    if (showPoint == ShowPoint::none) return true;
    int& requests = showPoint == ShowPoint::kitMenu ? kitMenuCall : ballMenuCall;
    const bool isFirst = requests == 0;
    // The counter runs 0, 1, 2 and back to 0, so requests 1, 4 and 7 are allowed. Refused requests
    // count as well, and each shop has its own counter.
    requests = (requests + 1) % kRequestsPerOffer;
    return isFirst;
}

void DataHandler::showFullScreenAd() {
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
}

int DataHandler::GetValue() {
    return Preferences::getInt("Set");
}

void DataHandler::Setvalue(int val) {
    Preferences::saveInt("Set", val);
}

void DataHandler::onCreate() {
    claimInstance(instance, *this);
    node().keepAcrossScenes();
    setup();
    setupConstants();
}

// A suspended game may be ended without another word.
void DataHandler::onSuspend(bool suspended) {
    if (suspended) Preferences::save();
}

void DataHandler::setup() {
    changePlayerkit(Progress::getMyUniform());
    setupGroudTexture(Progress::getCurrentItem(Progress::enviorment));
    setupBallTexture(Progress::getCurrentItem(Progress::ball));
}

void DataHandler::setupConstants() {
    const Preferences::Transaction transaction;
    // This is the same item that showItem falls back on, so the fallback look is one the player
    // owns.
    for (const char* shop : {Progress::kits, Progress::enviorment, Progress::ball}) {
        Progress::unlockItem(Progress::itemKey(shop, Progress::kDefaultItem));
    }
}

} // namespace drovana
