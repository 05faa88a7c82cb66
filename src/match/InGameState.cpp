// The start of a match, its frame, blocks and the training line-ups. Throw-ins and rounds have files of
// their own.

#include "match/InGameState.h"

#include <algorithm>
#include <array>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/SoundManager.h"
#include "core/TeamManagementScript.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "match/hud/ScorerTimeHUD.h"
#include "menus/MenuManager.h"
#include "modes/training/ChallengesSelector.h"
#include "platform/Log.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

using State = Player::Player_State;

constexpr float kKickOffDelay = 2;     // seconds
constexpr float kLateInTheBreak = 8;   // seconds of a round break after which a basket has no kick-off
constexpr float kBlockDuration = 1.3F; // seconds
constexpr float kSearchRange = 1000;

constexpr float kSlowestQuickness = 4; // units a second
constexpr float kFastestUser = 7;
constexpr float kFastestComputer = 5.5F;

// Who is on court in a challenge: the user's first few players, and some of the computer's.
struct LineUp {
    int users;
    // Indices into the computer's roster, unlike users, which is a count from the front of the
    // user's.
    std::vector<int> opponents;
    // When false, the user's players come on with the state they already have. The next flag does
    // the same for the opponents.
    bool restsUsers = true;
    bool sendsOpponents = false;
};

// The challenge number is the index, 0 to 9. Row 4 brings on the user's players 0 and 1 as
// RESTING, and opponent 3 as MOVE_AUTOMATIC.
const std::array<LineUp, 10> kLineUps{{
    {1, {}},
    {1, {3}},
    {1, {3}},
    {2, {}},
    {.users = 2, .opponents = {3}, .sendsOpponents = true},
    {1, {3}},
    {1, {3}},
    {1, {}},
    {2, {3, 4}},
    {.users = 3, .opponents = {0, 3, 4}, .restsUsers = false},
}};

// Roster indices of the user's players who are switched off in training outside the challenge
// ladder.
constexpr std::array kAbsentFromTutorial{1, 2, 3};

// Writes through references, so the team values themselves change: a user's 9 becomes 7, a
// computer's 2 becomes 4.
void clampQuickness() {
    float& user = TeamManagementScript::PLAYER_QUICKNESS_VALUE;
    float& computer = TeamManagementScript::ENEMY_QUICKNESS_VALUE;
    user = std::clamp(user, kSlowestQuickness, kFastestUser);
    computer = std::clamp(computer, kSlowestQuickness, kFastestComputer);
}

void setStates(const Roster& team, State state) {
    for (Player& player : team) player.state = state;
}

// Unlike setStates(), it leaves RESTING players alone. The steps that call it in every frame
// therefore cannot wake someone who was told to rest.
void redirectUnlessResting(const Roster& team, State state) {
    for (Player& player : team) {
        if (player.state != State::RESTING) player.state = state;
    }
}

} // namespace

void InGameState::onCreate() {
    // A restarted match plays on behind the loading screen, where a dialog that it opened can still stop the
    // time, and is gone with the old scene before it can start it again.
    Time::setScale(1);
    SoundManager::instance->stopAllEffects();
    // The starting place of the ball, to which holdBallAtStart() and stepRoundUp() return it.
    ballposition = sphere->node().position();
    timeToKickOff = kKickOffDelay;
}

void InGameState::onStart() {
    SoundManager::instance->playinGameBgMusic();
    setDifficultyStates();
    totalPlayerDunks = TeamManagementScript::getMyTeamDunks();
    if (modes::isQuickMatch()) totalPlayerDunks = TeamManagementScript::MAP_DUNKS;

    trainingWall->setActive(modes::isTraining());
    challengeWall->setActive(false);
    if (modes::isTraining()) {
        setUpTraining();
    } else {
        // In training scorerTime is not set here, so code that reads it must not run there.
        scorerTime = findWithTag<ScorerTimeHUD>(tags::kTimer);
    }
    roundCounterLabelObject = findWithTag(tags::kRoundCounter);

    DataHandler& hub = *DataHandler::instance;
    hub.setupGroudTexture(BasketBallConstants::getCurrentItem(BasketBallConstants::enviorment));
    hub.CURRENT_ROUND_NUMBER = 0;
    DataHandler::isSimulate = false;
    blowWhistle();
    clampQuickness();
    MenuManager::fromGameplay = true;
}

void InGameState::blowWhistle() {
    SoundManager::instance->playEffect(SoundManager::instance->Whistle);
}

void InGameState::setDifficultyStates() {
    TeamManagementScript::enemySmallThrow = 1.5F;
    TeamManagementScript::enemyMediumThrow = 1.3F;
    TeamManagementScript::enemyLargeThrow = 1.05F;
    TeamManagementScript::enemyxLargeThrow = 1.05F;
    totalEnemyDunks = TeamManagementScript::ENEMY_DUNKS;
}

void InGameState::setMyPlayerAccuracy() const {
    constexpr float kErrorStep = 0.05F;
    // The bar is drawn anew on each call: an accuracy of 60 errs against a 70 and not against a
    // 50.
    const auto needed = static_cast<float>(Random::integer(45, 85));
    const bool errs = TeamManagementScript::getMyTeamAccuracy() < needed && shouldPlayerAccuracyFactorAdded;
    // A draw of 3 gives 0.15, so smallDist becomes 1.65 and largeDist 1.2. A draw of 0 leaves the
    // plain values even when the player errs.
    const float error = errs ? static_cast<float>(Random::integer(-1, 4)) * kErrorStep : 0;

    ControllerScript::smallDist = 1.5F + error;
    ControllerScript::mediumDist = 1.3F + error;
    ControllerScript::largeDist = 1.05F + error;
    ControllerScript::xlargeDist = 1.005F + error;
}

void InGameState::startGame() {
    // An old challenge rests the user's team and sends the opponents, and an ordinary match sends
    // both. On the challenge ladder nothing is set, so the states from activateLineUp() last.
    if (modes::isOldChallenge()) {
        Log::info("InGame:::StartGame::setting players animations");
        setStates(players, State::RESTING);
        setStates(opponents, State::MOVE_AUTOMATIC);
    } else if (!modes::isOnChallengeLadder()) {
        setStates(players, State::MOVE_AUTOMATIC);
        setStates(opponents, State::MOVE_AUTOMATIC);
    }
    fullHud->setActive(true);
    state = GameState::PLAYING;
    blowWhistle();
}

void InGameState::onFrame() {
    answerBlockRequest();
    countRoundBreak();
    // This holds back only the state's step; block requests and the round break are handled in
    // every frame. Once below zero it keeps falling, and runState() runs each frame until a new
    // delay is set.
    timeToChangeState -= Time::delta();
    if (timeToChangeState < 0) runState();
}

void InGameState::runState() {
    switch (state) {
        case GameState::ENTRANCE: holdBallAtStart(); break;
        case GameState::PLAYING: stepPlaying(); break;
        case GameState::CELEBRATION:
        case GameState::SCORED: stepAfterBasket(); break;
        case GameState::PREPARE_TO_KICK_OFF: prepareKickOff(); break;
        case GameState::THROW_IN: setUpThrowIn(); break;
        case GameState::THROW_IN_CHASING: aimThrowIn(); break;
        case GameState::THROW_IN_DOING: followThrowInPass(); break;
        case GameState::THROW_IN_DONE: scheduleResumption(); break;
        case GameState::ROUNDUP: stepRoundUp(); break;
        // No step of its own: the match stays in these states until something else changes them.
        case GameState::GAMEOVER:
        case GameState::OFF: break;
    }
}

void InGameState::holdBallAtStart() {
    // Outside training the ball is put back in every frame until startGame() sets PLAYING, so it
    // cannot roll or fall away during the entrance.
    if (modes::isTraining()) return;
    sphere->rb->setVelocity(vec3(0));
    sphere->node().setPosition(ballposition);
}

void InGameState::stepPlaying() {
    if (modes::isPractice()) return;
    triggersParenet->setActive(true);
    detectRoundEnd();
    // From the end of the last round on, the buttons are left as they are.
    if (scorerTime->minutes >= kRoundsPerMatch * kMinutesPerRound) return;

    HudManager& hud = *HudManager::instance;
    hud.passButton->setActive(sphere->isHeldByUser());
    // This step only ever hides the shoot button. While the user holds the ball, it leaves the
    // button alone.
    if (!sphere->isHeldByUser()) hud.shootButton->setActive(false);
}

void InGameState::stepAfterBasket() {
    triggersParenet->setActive(false);
    turnOfallArmColliders();
    // After a basket in the computer's ring the user's players walk back; after any other they
    // rest, and from then on this call passes them by.
    redirectUnlessResting(players, scoredBy == tags::kComputerRing ? State::GO_ORIGIN : State::RESTING);
    redirectUnlessResting(opponents, State::GO_ORIGIN);

    // The countdown also runs during CELEBRATION, but only SCORED acts on it and refills it. A
    // celebration of more than 2 seconds has used it up, so the match moves on in the first SCORED
    // frame.
    timeToKickOff -= Time::delta();
    if (state != GameState::SCORED || timeToKickOff >= 0) return;
    timeToKickOff = kKickOffDelay;
    if (timeAfterRoundBreak > kLateInTheBreak) {
        hasGoal = false;
        state = GameState::PLAYING;
    } else {
        state = GameState::PREPARE_TO_KICK_OFF;
    }
}

void InGameState::stepRoundUp() {
    if (!modes::isTraining()) sphere->pinAt(ballposition);
    redirectUnlessResting(players, State::GO_ORIGIN);
    redirectUnlessResting(opponents, State::GO_ORIGIN);
}

Player* InGameState::SearchPlayerNearBall(const Roster& team) const {
    return team.nearestTo(sphere->node(), kSearchRange);
}

void InGameState::resetMyPlayerPositions() {
    sphere->node().setPosition(center->position());
    for (Player& player : players) player.resetToInitialPosition();
}

void InGameState::answerBlockRequest() {
    if (!sphere->bBlockButton || sphere->isdunkShoot || modes::isTraining()) return;
    // The blocker turns to whoever touched the ball last, so without one there is no block.
    if (sphere->isHeldByUser() || !lastTouched) return;

    candidateToBlock = SearchPlayerNearBall(players);
    // One block at a time: while any of the user's players shows BLOCK, no other may start, even
    // if the request still stands.
    if (!candidateToBlock || isplayerBlocking()) return;

    candidateToBlock->face(lastTouched->node().position());
    leftArm = candidateToBlock->armCollider;
    // The arm collides only for the length of the block. The timer below ends that after 1.3
    // seconds.
    leftArm->setEnabled(true);
    candidateToBlock->changeAnimState(Player::AnimationState::BLOCK);

    // Another player may be the blocker by then.
    after(kBlockDuration, [arm = leftArm] {
        if (arm) arm->setEnabled(false);
    });
    sphere->blockButtonEnded = false;
}

bool InGameState::isplayerBlocking() const {
    for (const Player& player : players) {
        if (player.shows(Player::AnimationState::BLOCK)) return true;
    }
    return false;
}

void InGameState::enemyBlockAnimation() {
    Log::info("need to do something here");
    after(kBlockDuration, &InGameState::disableArmCollider);
    canEnemyBlock = false;
}

void InGameState::disableArmCollider() {
    if (leftArm) leftArm->setEnabled(false);
}

void InGameState::turnOfallArmColliders() {
    // Runs in every frame after a basket, so a block under way loses its arm collider early. Its
    // timer then merely switches it off once more.
    forEveryPlayer([](Player& player) { player.armCollider->setEnabled(false); });
}

void InGameState::setPlayerColliders(bool enabled) {
    for (Player& player : players) player.capsuleCollider->setEnabled(enabled);
    // The opponents are left out in training, where setUpTraining() may have destroyed their
    // parent node.
    if (modes::isTraining()) return;
    for (Player& player : opponents) player.capsuleCollider->setEnabled(enabled);
}

void InGameState::setUpTraining() {
    if (AdController::instance) AdController::instance->ShowBannerAd();
    if (modes::isOnChallengeLadder()) {
        // Everyone goes off first, so that the line-up need only name those who play.
        DisableAllPlayer();
        PlayersActivation();
        return;
    }
    for (const int index : kAbsentFromTutorial) {
        if (players[index]) players[index]->node().setActive(false);
    }
    opponentParent->destroy();
}

void InGameState::PlayersActivation() {
    // Without a current challenge nobody comes back on after DisableAllPlayer().
    if (const ChallengeMatch* challenge = ChallengesSelector::current())
        activateLineUp(challenge->ChallengeNumber());
}

void InGameState::activateLineUp(int challengeNumber) {
    // A number with no row, such as -1 or 10, also leaves the court empty.
    if (challengeNumber < 0 || challengeNumber >= std::ssize(kLineUps)) return;
    const LineUp& lineUp = kLineUps[challengeNumber];

    // Skips an empty roster slot. With setsState false only the node is switched on: the last row
    // brings on six players and changes no state.
    const auto bringOn = [](Ref<Player> player, bool setsState, State state) {
        if (!player) return;
        player->node().setActive(true);
        if (setsState) player->state = state;
    };
    for (int index = 0; index < lineUp.users; ++index)
        bringOn(players[index], lineUp.restsUsers, State::RESTING);
    for (const int index : lineUp.opponents)
        bringOn(opponents[index], lineUp.sendsOpponents, State::MOVE_AUTOMATIC);
}

void InGameState::DisableAllPlayer() {
    forEveryPlayer([](Player& player) { player.node().setActive(false); });
}

void InGameState::ResetOpponentsAnimState() {
    setStates(opponents, State::MOVE_AUTOMATIC);
}

void InGameState::ChallengeEnd() {
    Log::info("InGameState::ChallengeEnd");
    // Sends RESTING players back too, which redirectUnlessResting() would not.
    forEveryPlayer([](Player& player) { player.state = State::GO_ORIGIN; });
}

} // namespace drovana
