/*
 * Turns a ball that drops onto a ring into a basket. The contact handler accepts it only from
 * above, then takeBasket() opens the ring, lets the ball fall through and starts a routine that
 * does the rest over time. That routine stops play, credits the side that attacks this ring,
 * starts the celebration and finally restores the players' colliders. Points depend on two values
 * that the release left on the ball, its throwing distance and its dunk flag, so both must survive
 * until the score is announced.
 */
#include "match/Ring.h"

#include <array>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "core/VibrationManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "match/Camera_Game.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "match/hud/SplashManager.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/TrainingPopUps.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

constexpr float kEffectDelay = 0.3F;  // seconds
constexpr float kScoreDelay = 0.5F;   // seconds
constexpr float kCaptionTime = 2;     // seconds
const vec3 kDropThroughNet{0, -1, 0}; // units a second

constexpr std::array bigShoot{"BOMB", "THREE POINTS", "EPIC", "TERRIFIC"};
constexpr std::array smallShoot{"GREAT", "CLASSIC", "AWESOME", "TWO POINTS"};

void reportTrainingDunk() {
    if (modes::isTraining() && TrainingPopUps::state == TrainingPopUps::TutorialState::DUNK) {
        TrainingPopUps::tInstance->dunkPerformed();
    }
}

} // namespace

void Ring::onStart() {
    meshCollider = node().get<Collider>();
    HudManager::instance->caption.clear();
}

// The tag names the side that defends the ring, so the computer scores in the user's.
bool Ring::scoresForComputer() const {
    return node().hasTag(tags::kUserRing);
}

void Ring::onContactStart(Collider& other) {
    if (!other.node().hasTag(tags::kBall) || CutManager::instance->isShowing() || inGame->isDecided()) return;

    // Goes off at the first touch of the ring, whether or not the ball scores; the computer's
    // release had switched it on.
    HudManager::instance->blockButton->setActive(false);
    reportTrainingDunk();
    // A ball that hits the ring from below is no basket.
    if (node().toLocal(other.node().position()).y > 0) takeBasket();
}

void Ring::takeBasket() {
    inGame->turnOffAllPlayerColliders();
    Camera_Game& camera = *inGame->node().get<Camera_Game>();
    camera.isShooting = false;
    camera.isScored = true;
    SoundManager::instance->playGoalSound();

    // Off so that the ball can pass and the same basket is not taken twice; the routine turns it
    // on again.
    meshCollider->setEnabled(false);
    sphere->rb->setVelocity(kDropThroughNet);
    // Each scored dunk uses up one of the scorer's allowance. When the computer's falls from 1 to
    // 0, considerDunk() plans no more.
    if (sphere->isdunkShoot) --(scoresForComputer() ? inGame->totalEnemyDunks : inGame->totalPlayerDunks);

    after(kEffectDelay, &Ring::specialDunkEffects);
    run(SetRingColliderAgain());
}

// The score comes half a second after the basket, and the players' colliders return two seconds
// later, 2.5 in all.
Routine Ring::SetRingColliderAgain() {
    if (inGame->HasOponents()) stopPlay();
    // Centres the ball so that it drops straight through.
    sphere->node().setPosition(node().position());

    co_await seconds(kScoreDelay);
    meshCollider->setEnabled(true);
    if (scoresForComputer()) {
        creditComputer();
    } else {
        creditUser();
    }
    if (!modes::isPractice()) run(CutManager::instance->doCelebrate());
    inGame->node().get<Camera_Game>()->isScored = false;

    co_await seconds(kCaptionTime);
    HudManager::instance->caption.clear();
    inGame->turnOnAllPlayerColliders();
    // Cleared last, since announcePoints() still needs it after the first wait.
    sphere->isdunkShoot = false;
}

void Ring::stopPlay() {
    inGame->scoredBy = node().tag();
    inGame->hasGoal = true;
    // Training notes the goal but leaves the match state alone and shows no banner.
    if (modes::isTraining()) return;
    inGame->state = InGameState::GameState::CELEBRATION;
    if (AdController::instance) AdController::instance->ShowBannerAd();
}

void Ring::creditComputer() {
    if (modes::isOldChallenge()) {
        Log::info("Goal on player side CHALLENGES");
        TrainingPopUps::tInstance->ChallengeCompleted(false);
    }
    if (modes::isOnChallengeLadder()) TrainingPopUps::tInstance->ChallengeCompleted(false);

    inGame->scoredbyPlayer = false;
    inGame->scoredbyOponent = true;
    // From now on drawComputerError() may add an error to the computer's throws.
    isAccuracyFactorAdded = true;
    inGame->score_visiting += announcePoints(sphere->distThrowed >= kThreePointDistance);
    ++inGame->goalCount_visiting;
}

void Ring::creditUser() {
    if (modes::isTraining()) TrainingPopUps::tInstance->shootPerformed();
    if (modes::isOldChallenge()) ChallengeController::instance->ChallengeCompleted(true);
    reportTrainingDunk();

    inGame->scoredbyPlayer = true;
    inGame->scoredbyOponent = false;
    inGame->shouldPlayerAccuracyFactorAdded = true;
    inGame->score_local += announcePoints(sphere->distThrowed > kThreePointDistance);
    ++inGame->goalCount_local;
}

int Ring::announcePoints(bool isLongThrow) const {
    using Graphic = SplashManager::SplashState;
    HudManager& hud = *HudManager::instance;
    // A dunk is worth two from any distance, and it leaves the caption unchanged.
    const bool isThree = isLongThrow && !sphere->isdunkShoot;
    hud.splashScript->changeState(isThree ? Graphic::THREE : Graphic::TWO);
    if (!sphere->isdunkShoot) {
        const auto& captions = isThree ? bigShoot : smallShoot;
        hud.caption = captions[Random::integer(0, captions.size())];
    }
    return isThree ? 3 : 2;
}

// takeBasket() schedules this for every basket, dunk or not.
void Ring::specialDunkEffects() {
    instantiateAt(DataHandler::instance->ExplosionBolt, node().position());
    VibrationManager::callVibration(VibrationManager::VibrationState::Heavy);
}

void Ring::DoRateUs() {
    Log::info("DoRateUs()");
    if (DataHandler::rateus) return;
    Log::info("Goining to rate us");
    // Set before the rating check, so later calls stop early even when no menu was opened.
    DataHandler::rateus = true;
    if (!ControllerScript::hasUserRatedApp()) instantiate(DataHandler::instance->Menu_RateUs);
}

} // namespace drovana
