#pragma once

#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"

namespace drovana {

class Ball_Shooting;
class Hud_Shooting;
class Player_Shooting;

// Runs the shooting game: one shot after another, until three have missed.
class Manager_Shooting : public Component {
public:
    enum class ShootingState {
        OFF,
        IDLE_BALL, // the shooter dribbles and the meter sweeps
        SHOOTING,  // he winds up
        SHOOT,     // he lets go; this lasts no longer than the call
        MOVING,    // the ball is on its way
        SCORED,    // a basket is being shown
    };

    static inline Ref<Manager_Shooting> instance;

    ShootingState state = ShootingState::OFF;
    int Score = 0;
    int life = 3;

    Ref<Player_Shooting> player;
    Ref<Ball_Shooting> ball;
    Ref<Hud_Shooting> hud;
    Ref<Node> slowCamera; // shown for a shot from the sweet spot
    TemplateName ExplosionBolt;

    void ChangeState(ShootingState target);

private:
    void onCreate() override;
    void onStart() override;

    void setUpShot();
    void windUp();
    void release();
};

} // namespace drovana
