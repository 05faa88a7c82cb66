#pragma once

#include "match/DribbleBall.h"

namespace drovana {

class Sphere;

// A match player's dribble ball. It shows, and the real ball hides, while he holds the ball and handles it.
class FakeBall : public DribbleBall {
private:
    void onCreate() override;
    void chooseVisibleBall() override;

    Ref<Sphere> ballScript;
};

} // namespace drovana
