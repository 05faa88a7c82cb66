#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"
#include "match/Ballplayer.h"
#include "match/Roster.h"

namespace drovana {

class Camera_Game;
class InGameState;
class Sphere;

// One of the ten on court. His state machine moves him; the stick steers him when he is the user's choice,
// and the ball leaves his hands only in the events of his clips.
class Player : public Ballplayer {
public:
    enum class Player_State {
        RESTING,
        MOVE_AUTOMATIC,
        MOVE_PLAYER,
        MOVE_PLAYER_TO_BALL,
        BACK_TO_INITIAL,
        PREPARE_TO_KICK_OFF,
        GO_ORIGIN,
        CONTROLLING,
        PASSING,
        SHOOTING,
        ONE_STEP_BACK,
        STOLE_BALL,
        OPONENT_ATTACK,
        PICK_BALL,
        THROW_IN,
        THROW_INIT,
        WAIT_FOR_PASS,
        WAITING_TO_STOLE_BALL,
    };
    enum class PlayerKind { PLAYER, ENEMY };

    static constexpr float kCapsuleRadius = 0.3F;
    static constexpr float kCapsuleHeight = 2;
    static constexpr float kDunkRunBoost = 3; // units a second
    static constexpr float kOutOfPlayTime =
        0.5F; // seconds unselectable after crossing a line or being robbed

    // The extra speed of each team's carrier on his way to a dunk.
    static inline float playerSpeedFactor = 0;
    static inline float enemySpeedFactor = 0;
    static inline bool playerHasBall = false; // the user's team has caught the ball in this challenge
    static inline bool playerIsOwner = false; // the last catch was the user's team's
    static inline const PerRun perRun{playerSpeedFactor, enemySpeedFactor, playerHasBall, playerIsOwner};

    static inline Event<> ownerAssigned;
    static inline Event<> hasShoot;
    static inline Event<> hasPassed;

    // Wired by the scene.
    Ref<InGameState> inGame;
    Ref<Sphere> sphere;
    Ref<Collider> capsuleCollider;
    Ref<Collider> armCollider;    // on the blocking arm, and off except during a block
    Ref<Node> dunkTransformation; // the dunk point of the basket that he attacks
    Ref<Node> nodeAnimationBall;  // where a held ball sits
    bool inArea = false;
    float maxDistanceFromPosition = 20; // how far he strays from `currentPosition`

    PlayerKind Kind = PlayerKind::PLAYER;
    Player_State state = Player_State::RESTING;
    float Speed = 1; // multiplies every pace

    vec3 currentPosition{0}; // where he wants to be while off the ball
    vec3 resetPosition{0};   // his home spot
    vec3 initialTransform{0};
    vec3 actualVelocityPlayer{0}; // a carrier's last step

    // Nobody unselectable is controlled, sent for the ball or able to catch it.
    bool temporallyUnselectable = true;
    float timeToBeSelectable = 1; // seconds

    Ref<Player> bestCandidatePlayer; // the receiver of his last pass
    Ref<Player> playerToMove;

    float timeToPass = 1; // seconds
    float randomEnemyShoots = 2.5F;
    bool isEnemyDunk = false;

    bool isOnUserTeam() const { return Kind == PlayerKind::PLAYER; }
    bool holdsBall() const;
    void makeUnselectable(float seconds);
    void resetToInitialPosition() { node().setPosition(initialTransform); }

    // His home spot and the way that he attacks move to the other half.
    void changeEnds();

    // Looks at the point at once, keeping his own height.
    void face(vec3 point) { node().lookAt(withY(point, node().position().y)); }

    // Turns a ninth of the way towards the point.
    void TurnControlPlayer(vec3 target);

    // Lets the ball leave his body freely, until resetCapsuleColliders().
    void shrinkCapsule();
    void resetCapsuleColliders();

    // The events of the clips.
    void _EventThrow();
    void _EventDunkThrow();
    void _EventPass();
    void _EventEndPass() { state = Player_State::RESTING; }

    void Case_Controlling();
    void Case_Oponent_Attack();
    bool NoOneInFront(const Roster& team_players) const; // true when someone is in front
    void playShootBallAnimation();
    void playDunkBallAnimation();
    void playIdleWithBallAnimation();
    void movePlayerToBall();
    void callPassTutorialPerformed();
    void resetTrainingErrors();

    // For clips and scenes to bind.
    void playRunWithBallAnimation() { changeAnimState(AnimationState::WALK_BALL); }
    void OpponentRunWithBallAnimation() { playRunWithBallAnimation(); }
    bool isPlayingIdleWithBallAnimation() const {
        return shows(AnimationState::IDLE_BALL2) || shows(AnimationState::IDLE);
    }
    void ChallengesMode();
    void specialblockEffects();
    void resetCameraPosition();
    static void timeReset();
    static void WaitTimeForOwnerCheck() { ownerAssigned.raise(); }

private:
    // A countdown that is drawn anew whenever it runs out.
    struct Period {
        float length; // seconds
        float elapsed = 0;

        bool hasPassed(float nextShortest, float nextLongest);
    };

    static constexpr float kComputerHandicap =
        0.4F;                                 // off `Speed`, when he carries the ball or chases a carrier
    static constexpr float kShotRecovery = 2; // seconds unselectable

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactStart(Collider& other) override;
    void onContactStay(Collider& other) override;
    void onContactEnd(Collider& other) override;

    const Roster& teammates() const { return isOnUserTeam() ? players : oponents; }
    bool isMatchPlaying() const;
    vec3 ballPosition() const;
    float distanceTo(vec3 point) const { return glm::distance(node().position(), point); }
    float ballDistanceToBasket() const;

    // States and movement
    void placeBallNode();
    void carryBall();
    void runState();
    void advance(float pace);
    void walk(float pace);
    void standFacingBall();
    void rest();
    void roam();
    void approachBall(float pace, bool hasArrived);
    void returnHome();
    void goToOrigin();
    void followPass();
    void followShot();
    void chaseBall();
    void holdThrowIn();
    void waitForPass();
    void shadowCarrier();
    void matchAnimationToPossession();

    // The user's control
    void steer();
    void runForward();
    void startPass();
    void startShot();
    void commitToShot();

    // The computer's decisions
    void considerDunk();
    void supportAttack();
    void callTeammateToBall();

    // Releases
    std::optional<vec3> releaseAtBasket(); // the way from ball to basket, when the throw counts
    void chooseReceiver();
    Player* findReceiverAhead() const;
    void passToReceiver();
    void throwIn();

    // Contacts
    void stepOutOfBounds();
    void touchBall();
    void catchBall();
    void loseBall();

    Roster players;  // the user's team, whichever this player is on
    Roster oponents; // the computer's team
    Ref<Camera_Game> cameraScript;
    vec3 forwardReset{0}; // his facing at the start
    Period resting{2};
    Period repositioning{1};
    float timeToWaitPass = 0; // seconds
};

} // namespace drovana
