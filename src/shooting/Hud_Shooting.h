#pragma once

#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Slider;

// The shooting game's meter, figures and buttons. For a player's very first shot it stops the game with the
// meter in the sweet spot, and points at the shoot button.
class Hud_Shooting : public Component {
public:
    enum class HUDSTATE { off, ACTIVE, CONTROLL_OFF };

    HUDSTATE state = HUDSTATE::off;
    Ref<Label> Score;
    Ref<Label> bestScore;
    Ref<Label> life;
    Ref<Node> shootbutton;
    Ref<Node> hand; // the first shot's hint

    Ref<Slider> offsetSlider; // the meter
    bool incraesing = true;

    Ref<Node> splashPanel;
    Ref<Node> two;
    Ref<Node> three;

    void onShoot();
    static void onPause();

    // The meter sweeps, and the shoot button shows, only while it is ACTIVE.
    void changeState(HUDSTATE target);

    // Shows the score and the best score, after storing the score when it is the best so far.
    void updateScore();
    static void raiseBestScore();
    void updateLife(int lives);

    void setupSplash(int points);
    void doSplash();

private:
    void onFrame() override;

    void offerFirstShot();
    void sweepMeter();
};

} // namespace drovana
