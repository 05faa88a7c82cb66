#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class InGameState;
class Sphere;

// A basket: a ball that touches it from above scores for the team that attacks it, which its tag tells.
class Ring : public Component {
public:
    // A shot released farther than this from the ring is a three: for the computer from exactly this far.
    static constexpr float kThreePointDistance = 8;

    Ref<Sphere> sphere;
    Ref<InGameState> inGame;

    // Set once the computer has scored here; from then on its shots at this ring can go astray.
    bool isAccuracyFactorAdded = false;

    Routine SetRingColliderAgain();
    void specialDunkEffects();
    static void DoRateUs();

private:
    void onStart() override;
    void onContactStart(Collider& other) override;

    bool scoresForComputer() const;
    void takeBasket();
    void stopPlay();
    void creditComputer();
    void creditUser();

    // Shows what the basket is worth, and returns it.
    int announcePoints(bool isLongThrow) const;

    Ref<Collider> meshCollider;
};

} // namespace drovana
