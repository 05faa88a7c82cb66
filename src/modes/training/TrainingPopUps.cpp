// The tutorial, and the prompts that the challenges share with it. The challenges have a file of their own.

#include "modes/training/TrainingPopUps.h"

#include "core/ControllerScript.h"
#include "core/Singleton.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "platform/Preferences.h"
#include "services/ads/AdController.h"

namespace drovana {
namespace {

using enum TrainingPopUps::TutorialState;

// Seconds before the next prompt.
constexpr float kPauseAfterPass = 3;
constexpr float kPauseAfterBasket = 2;

} // namespace

void TrainingPopUps::onCreate() {
    if (!claimInstance(tInstance, *this)) return;
    gameState = findComponent<InGameState>();
    court.match = gameState;
}

void TrainingPopUps::onStart() {
    state = NO_OWNER;
    say(" ");
    gameState->state = InGameState::GameState::ENTRANCE;
    ballComponent = sphere->get<Sphere>();
    // The ladder counts as training here, as its own check comes further down.
    if (!modes::isTraining()) return node().setActive(false);

    hideControls();
    if (modes::isOnChallengeLadder()) return startChallenge();
    ControllerScript::AutoReplayOnOff(0);
    shout("Go get the ball");
}

void TrainingPopUps::onPhysicsStep() {
    if (challengeHasCompleted) return;
    const bool hasBall = ballComponent->owner && Player::playerIsOwner;
    // Seconds since the user's team last held the ball. Holding it puts this back to 0, which is
    // how the steps tell a pick-up from a loss.
    ballTimeWithoutPlayer = hasBall ? 0 : ballTimeWithoutPlayer + Time::delta();

    // Between steps the praise is on show and the next prompt is already queued, so a loss of the
    // ball must not bring an old prompt back.
    if (!isBetweenSteps && !challengeHelperCalled) {
        if (modes::isOnChallengeLadder()) {
            stepChallenge();
        } else {
            stepTutorial();
        }
    }
    if (cameraBtnCount > 1) {
        // Cleared before the step ends, so that the next physics step does not find the same count
        // again.
        cameraBtnCount = 0;
        finishCameraStep();
    }
}

// The dunk button shows inside the dunk line, and the line itself while the carrier is outside it.
void TrainingPopUps::onFrame() {
    if ((state != DUNK && state != SCORE) || isBetweenSteps || challengeHelperCalled) return;
    const Player* carrier = ballComponent->owner.get();
    // A loose ball leaves the button and the line as they were.
    if (!carrier) return;

    const bool canDunk = carrier->isOnUserTeam() && carrier->state != Player::Player_State::THROW_IN &&
                         ballComponent->goalDistanceFromPlayer < kDunkRange;
    dunkBtn->setActive(canDunk);
    dunkArea->setActive(!canDunk);
}

// Waits for the first pick-up, then watches the current step for a lost ball. While the ball is
// lost it asks for it again at every physics step; the step's own prompt returns once the ball
// does.
void TrainingPopUps::stepTutorial() {
    if (state == NO_OWNER) {
        const bool isLoose = ballTimeWithoutPlayer > 0;
        joystickThumb->setActive(isLoose);
        // Makes the first watch in PASS take the ball in hand for one just regained, so that
        // promptPass runs at the next physics step. Without it the tutorial would stay silent
        // until the ball was lost.
        callMethod = true;
        if (isLoose) return say("Pick the ball");
        state = PASS;
        return;
    }
    if (state == SHOOT) leftArrow->setActive(true);
    if (!repromptAfterLoss()) return;

    if (state == SHOOT) say("Pick the ball first and shoot again.");
    if (state == DUNK) say("Pick the ball to perform dunk");
    if (state == CAMERA) {
        say("Pick the ball & take a look on different camera angles");
        // The camera button goes while the ball is lost; promptCamera shows it again after the
        // pick-up.
        cameraBtn->setActive(false);
        cameraThumb->setActive(false);
    }
}

// Returns whether the ball is lost at present, and runs the step's prompt once at the change from
// lost to held. callMethod remembers the loss. In SHOOT, with a patience of 3 seconds, a loss of 2
// changes nothing, while after 3.5 callMethod is set and the pick-up runs promptShot a single
// time.
bool TrainingPopUps::repromptAfterLoss() {
    const auto watch = [this](float patience, Prompt prompt) {
        const bool isLost = ballTimeWithoutPlayer > patience;
        if (std::exchange(callMethod, isLost) && !isLost) (this->*prompt)();
        return isLost;
    };
    switch (state) {
        case PASS:
        case PASSANDSHOOT:
        case PASSANDDUNK: return watch(1, &TrainingPopUps::promptPass);
        case SHOOT: return watch(3, &TrainingPopUps::promptShot);
        case DUNK: return watch(2, &TrainingPopUps::promptDunk);
        case CAMERA: return watch(2, &TrainingPopUps::promptCamera);
        default: return false;
    }
}

// The latest report wins, so that a prompt which was overtaken never drags the user back a step.
void TrainingPopUps::promptAfter(float delay, Prompt prompt) {
    // Two calls 1 second apart with a delay of 3 give one prompt, 4 seconds after the first call.
    cancelDelayedCalls();
    after(delay, prompt);
}

// The keys work whichever buttons show, so a step may have been skipped with its hint still up.
void TrainingPopUps::enterStep(TutorialState step) {
    state = step;
    isBetweenSteps = false;
    for (const auto& hint : {joystickThumb, passThumb, shootThumb, cameraThumb}) hint->setActive(false);
    // The other buttons are left to the prompts, which show or withdraw what their step needs.
    if (step != PASS) withdraw(*passBtn);
}

void TrainingPopUps::promptPass() {
    enterStep(PASS);
    passBtn->setActive(true);
    passThumb->setActive(!modes::isOnChallengeLadder());
    pulse(*passBtn);
    shout("Press the Pass button to pass nearest player");
}

void TrainingPopUps::passPerformed() {
    if (!takesReports()) return;
    // Drops a pass prompt that callPassMethod may have queued, which would ask again for what has
    // just been done.
    cancelDelayedCalls();
    withdraw(*passBtn);
    passThumb->setActive(false);
    shout("Great Pass ", Tone::Praise);
    // The type of the last challenge lives on after it, and says nothing about the tutorial's next step.
    if (modes::isOnChallengeLadder() && promptChallengeFinish()) return;
    // The state is still PASS during the wait, so without this a lost and regained ball would
    // prompt for another pass.
    isBetweenSteps = true;
    promptAfter(kPauseAfterPass, &TrainingPopUps::promptShot);
}

// Asks for the pass again after a pause. If it follows passPerformed, it replaces the queued shot
// prompt, and the user repeats the pass instead of moving on. The old text stays up until then,
// with its tone set back to an instruction.
void TrainingPopUps::callPassMethod() {
    if (!takesReports()) return;
    tone = Tone::Instruction;
    promptAfter(kPauseAfterPass, &TrainingPopUps::promptPass);
}

void TrainingPopUps::promptShot() {
    // In the shooting challenge the button belongs to ShootingArea, and this prompt would show it
    // away from the spots.
    if (challenge.challengeNo == kShootingChallenge) return;
    enterStep(SHOOT);
    shootBtn->setActive(true);
    shootThumb->setActive(true);
    pulse(*shootBtn);
    if (!modes::isOnChallengeLadder()) shout("Move towards the left pole & press the Shoot button to bucket");
}

void TrainingPopUps::shootPerformed() {
    if (!takesReports()) return;
    if (TrainingModeManager::mode == TrainingModeManager::TraingMode::BASICS)
        gameState->resetMyPlayerPositions();
    withdraw(*shootBtn);
    leftArrow->setActive(false);
    shootThumb->setActive(false);
    shout("Great Shoot", Tone::Praise);
    // On the ladder a basket goes to the challenge's count, and no tutorial step is queued.
    if (modes::isOnChallengeLadder()) return countChallengeBasket();
    isBetweenSteps = true;
    promptAfter(kPauseAfterBasket, &TrainingPopUps::promptDunk);
}

void TrainingPopUps::promptDunk() {
    beginDunkStep();
    leftArrow->setActive(true);
    if (!modes::isOnChallengeLadder()) shout("Move inside dunk line with a ball");
}

void TrainingPopUps::beginDunkStep() {
    enterStep(DUNK);
    withdraw(*shootBtn);
    // The pulse may start while the button is still hidden, as onFrame decides when it shows.
    pulse(*dunkBtn);
    dunkArea->setActive(true);
}

void TrainingPopUps::dunkPerformed() {
    leftArrow->setActive(false);
    if (modes::isOnChallengeLadder()) return;
    hideControls();
    shout("Great Dunk", Tone::Praise);
    // The state is still DUNK, so without this onFrame would show the dunk button or line again
    // straight after hideControls.
    isBetweenSteps = true;
    promptAfter(kPauseAfterBasket, &TrainingPopUps::promptCamera);
}

void TrainingPopUps::promptCamera() {
    enterStep(CAMERA);
    dunkArea->setActive(false);
    leftArrow->setActive(false);
    cameraBtn->setActive(true);
    cameraThumb->setActive(true);
    pulse(*cameraBtn);
    shout("Press Camera button to view 2 other camera angles.");
}

void TrainingPopUps::finishCameraStep() {
    // Keeps the closing routine from being started twice.
    if (state == FINISHED) return;
    // A prompt still queued would otherwise open its step again during the closing messages.
    cancelDelayedCalls();
    enterStep(FINISHED);
    stopPulse(*cameraBtn);
    shout("Great Job!", Tone::Praise);
    run(endTutorial());
}

// The stages fall 2, 5, 7 and 8 seconds after the start. TrainingCompleted is saved at 5, before
// the ad and the change of scene, so leaving during either does not lose it.
Routine TrainingPopUps::endTutorial() {
    co_await seconds(2);
    shout("Good Job.\n your training has been completed.", Tone::Praise);
    gameState->resetMyPlayerPositions();

    co_await seconds(3);
    shout(" Play the training mode again to learn again.", Tone::Praise);
    Preferences::saveInt("TrainingCompleted", 1);

    co_await seconds(2);
    if (AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);

    co_await seconds(1);
    // No wait follows, so the remaining lines do not depend on the routine being resumed after its
    // node is switched off.
    node().setActive(false);
    ControllerScript::LoadMenuScene();
    Preferences::saveInt("HowToPlay", 1);
    ControllerScript::AutoReplayOnOff(0);
}

// repromptAfterLoss does not watch REPLAYS, so losing the ball brings no prompt here.
// replayTutorialPerformed leads on to the dunk.
void TrainingPopUps::replayTutorial() {
    state = REPLAYS;
    shout("Watch your replays. \n you can also share replays on Facebook, Twitter and youtube.");
}

void TrainingPopUps::replayTutorialPerformed() {
    promptAfter(kPauseAfterBasket, &TrainingPopUps::promptDunk);
}

// The pass and shot reports ask this first, because a late one could queue a prompt and open a
// step again after the end.
bool TrainingPopUps::takesReports() const {
    return state != FINISHED && !challengeHelperCalled;
}

void TrainingPopUps::say(std::string_view text, Tone kind) {
    message->text = text;
    tone = kind;
}

void TrainingPopUps::shout(std::string_view text, Tone kind) {
    say(upperCase(text), kind);
}

void TrainingPopUps::SetUIOnObjectivePanel(bool shown) const {
    joystickBtn->setActive(shown);
    pauseBtn->setActive(shown);
}

// Leaves the joystick and the pause button alone; SetUIOnObjectivePanel switches those.
void TrainingPopUps::hideControls() const {
    for (const auto& button : {passBtn, shootBtn, dunkBtn, cameraBtn}) withdraw(*button);
    for (const auto& hint : {passThumb, shootThumb, leftArrow, dunkArea, countdown}) hint->setActive(false);
}

void TrainingPopUps::pulse(Node& button) {
    // A button may be prompted for again while it still pulses. Stopping first keeps two endless
    // tweens from working on the same scale, and starts the new one from 1.
    stopPulse(button);
    scaleTo(button, vec3(1.2F),
            {.duration = 0.6F, .ease = Ease::OutBounce, .loop = Tween::Loop::PingPong, .inRealTime = true});
}

void TrainingPopUps::stopPulse(Node& button) {
    stopTweens(button);
    // Stopping alone would leave the button at whatever size the pulse had reached, so its scale
    // is put back.
    button.local.scale = vec3(1);
}

void TrainingPopUps::withdraw(Node& button) {
    // The pulse loops without end, so it is stopped before the button is hidden, and the button
    // has its plain size when it next appears.
    stopPulse(button);
    button.setActive(false);
}

} // namespace drovana
