#pragma once

#include "engine/scene/Node.h"
#include "match/Roster.h"

namespace drovana {

class Body;
class InGameState;

// The match ball, where input meets possession: it turns the stick, the keys and the HUD's buttons into this
// frame's requests, and chooses whom the user controls and which computer player goes for it.
class Sphere : public Component {
public:
    static constexpr float kDefendersPatience = 5; // at the start, and after a shot of the user's

    Ref<Body> rb;
    Ref<InGameState> inGame;
    Ref<Node> blobPlayerSelected;
    Roster players;
    Roster oponents;

    Ref<Player> owner;
    Ref<Player> lastPlayer;  // the one who touched it before the last
    Ref<Player> inputPlayer; // the one whom the user controls
    Ref<Player> lastInputPlayer;

    float distThrowed = 0;               // from the last release to the shooter's dunk point
    float goalDistanceFromPlayer = 0;    // from here to the holder's dunk point
    float opponentPlayerWaitingTime = 0; // counts down to a steal
    bool isdunkShoot = false;

    // The stick, and this frame's requests.
    float fHorizontal = 0;
    float fVertical = 0;
    bool bBlockButton = false;
    bool bPassButton = false;
    bool bShootButton = false;

    // Latches: set while a button counts as held.
    bool passButtonEnded = false;
    bool shootButtonEnded = false;
    bool dunkButtonEnded = false;
    bool blockButtonEnded = false;

    bool isHeldByUser() const;
    bool isHeldByComputer() const;
    bool isStickIdle() const { return fHorizontal == 0 && fVertical == 0; }

    // Moves the ball there and takes it out of the simulation.
    void pinAt(vec3 position);

    // What the shoot and dunk buttons and the C key do.
    void startDunkRun();
    void endDunkRun();
    void requestShot();
    void dropShotRequest();

    void ActivateNearestPlayer();
    void ActivateNearestOponent();
    void ChangeNearestPlayer();
    void setPlayerWaitingToStealBall(Player& candiate);
    void stopfromgrouping();
    void resetValues() { isdunkShoot = false; }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContactStart(Collider& other) override;

    void readInput();
    void giveControl(Player& controlled);

    Ref<Player> lastCandidatePlayer;
    float timeToSelectAgain = 0; // seconds since the last choice
};

} // namespace drovana
