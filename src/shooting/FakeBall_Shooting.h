#pragma once

#include "match/DribbleBall.h"

namespace drovana {

class Ball_Shooting;

// The shooter's dribble ball. It shows, and the real ball hides, until he lets go of the shot.
class FakeBall_Shooting : public DribbleBall {
private:
    void onCreate() override;
    void chooseVisibleBall() override;

    Ref<Ball_Shooting> ballScript;
};

} // namespace drovana
