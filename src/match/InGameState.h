#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "match/Roster.h"

namespace drovana {

class ScorerTimeHUD;
class Sphere;

// Runs one match: its state, the scores, the throw-ins and the rounds. It sits on the arena's main camera.
class InGameState : public Component {
public:
    enum class GameState {
        ENTRANCE,
        PLAYING,
        PREPARE_TO_KICK_OFF,
        SCORED,
        CELEBRATION,
        THROW_IN,
        THROW_IN_CHASING, // the thrower stands at the line and aims
        THROW_IN_DOING,
        THROW_IN_DONE,
        GAMEOVER,
        ROUNDUP,
        OFF,
    };

    static constexpr int kMinutesPerRound = 20;
    static constexpr int kRoundsPerMatch = 4; // a quick match may have fewer

    static int roundsToPlay();

    // Wired by the scene.
    Ref<Sphere> sphere;
    Roster players;
    Roster opponents;
    Ref<Node> playerParent;
    Ref<Node> opponentParent;
    Ref<Node> playerBucket;
    Ref<Node> opponentBucket;
    Ref<Node> throwPlayer; // the kick-off spot under `playerBucket`
    Ref<Node> throwOponent;
    Ref<Node> center;
    Ref<Node> trainingWall;
    Ref<Node> challengeWall;
    Ref<Node> triggersParenet;
    Ref<Node> fullHud;

    GameState state = GameState::ENTRANCE;
    float timeToChangeState = 0; // seconds before the first state step

    int score_local = 0;
    int score_visiting = 0;
    int goalCount_local = 0;
    int goalCount_visiting = 0;
    int totalPlayerDunks = 3; // left to score
    int totalEnemyDunks = 3;

    // The last basket.
    std::string scoredBy; // the tag of its ring
    bool scoredbyPlayer = false;
    bool scoredbyOponent = true;
    bool hasGoal = false; // it still waits for its kick-off
    bool shouldPlayerAccuracyFactorAdded = false;
    bool canEnemyBlock = false;
    float timeToKickOff = 2; // seconds

    // The next or present throw-in.
    Ref<Player> lastTouched;
    Ref<Player> whoLastTouched;
    Ref<Player> candidateToThrowIn;
    Ref<Player> candidateToMove; // the receiver
    vec3 positionSide{0};
    vec3 target_throw_in{0};
    bool baseLine = false;
    float timeToSaqueOponent = 3; // seconds until the computer's thrower passes

    Ref<Player> candidateToBlock;
    Ref<Collider> leftArm; // the last blocker's

    Ref<ScorerTimeHUD> scorerTime;
    int currentRoundNumber = 0;
    float timeAfterRoundBreak = 0; // seconds
    vec3 ballposition{0};          // where the ball waits for a round to start

    // The match
    void startGame();
    void setDifficultyStates();
    void setMyPlayerAccuracy() const;
    bool HasOponents() const { return !opponents.empty(); }
    Player* SearchPlayerNearBall(const Roster& team) const;
    void resetMyPlayerPositions();

    // Blocks and colliders
    bool isplayerBlocking() const;
    void enemyBlockAnimation();
    void disableArmCollider();
    void turnOfallArmColliders();
    void turnOffAllPlayerColliders() { setPlayerColliders(false); }
    void turnOnAllPlayerColliders() { setPlayerColliders(true); }

    // Training and challenges
    void PlayersActivation();
    void DisableAllPlayer();
    void ResetOpponentsAnimState();
    void ChallengeEnd();

    // Throw-ins
    void callThrowIn(vec3 spot, bool fromBaseline);
    void shiftToPlaying();
    Player* SearchPlayerNearBallAndMove(const Roster& team);
    Player* SelectPassPlayer(const Node& trans, const Roster& team);

    // Rounds
    void notifyRoundUpInHUD(int roundNumber);
    void exchangeCourts();
    void swapPositions();
    void gamefinished();
    void displayMatchEndMenu();
    void roundUpNotificationAnimatinoCompleted();

    // The last round is over: no throw-in starts and no basket counts any more.
    bool isDecided() const { return decided; }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    static void blowWhistle();

    template <class Action>
    void forEveryPlayer(Action action) const {
        for (Player& player : players) action(player);
        for (Player& player : opponents) action(player);
    }

    void setUpTraining();
    void activateLineUp(int challengeNumber);
    void setPlayerColliders(bool enabled);
    void answerBlockRequest();
    void runState();
    void stepPlaying();
    void stepAfterBasket();
    void holdBallAtStart();
    void stepRoundUp();

    void prepareKickOff();
    void setUpThrowIn();
    bool takeThrowingSide();
    void placeThrower(Player& thrower, bool computerThrows);
    void aimThrowIn();
    void awaitComputerThrow();
    void awaitUserThrow();
    void showThrowInButtons() const;
    void startThrowInPass();
    void followThrowInPass();
    void scheduleResumption();

    void detectRoundEnd();
    void countRoundBreak();
    void turnTeams(float degrees);
    void recordResult() const;
    void publishScores() const;

    Ref<Node> roundCounterLabelObject;
    int throwInsTaken = 0;
    bool isResumptionDue = false;
    bool decided = false;
};

} // namespace drovana
