#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class InGameState;
class Label;

// The match clock, on the node tagged "Timer", whose Label shows the minutes and seconds left. With the debug
// keys on, I jumps ahead and O jumps to the end of a won match.
class ScorerTimeHUD : public Component {
public:
    float TRANSFORM_TIME = 1; // multiplies the clock's speed
    bool isTimeRunning = true;
    float timeMatch = 0; // 120 to the minute
    int minutes = 0;     // played
    int seconds = 0;

private:
    void onStart() override;
    void onFrame() override;

    void advance();
    void answerDebugKeys();

    Ref<InGameState> inGame;
    Ref<Label> label;
    int timeFactor = 1; // the chosen match length, 1 to 5
    int tempFactor = 0; // the minute that the display counts down from
};

} // namespace drovana
