#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "modes/training/ChallengeCourt.h"
#include "modes/training/ChallengeData.h"

namespace drovana {

class InGameState;
class Label;
class Sphere;

// The coach in the arena. It walks the user through the tutorial's five steps, or sets up and judges one
// challenge of the ladder. Outside training it switches itself off.
class TrainingPopUps : public Component {
public:
    enum class TutorialState {
        NO_OWNER,
        PASS,
        SHOOT,
        SHOOT_PERFORMED,
        DUNK,
        CAMERA,
        REPLAYS,
        FINISHED,
        STEAL,
        PASSANDSHOOT,
        PASSANDDUNK,
        STEALANDSHOOT,
        STEALANDDUNK,
        SCORE,
    };

    // What kind of thing `message` says.
    enum class Tone { Instruction, Praise, Failure };

    static constexpr int kShootingChallenge = 7;
    static constexpr float kDunkRange = 9;     // from the ball to the dunk point
    static constexpr float kStealHoldTime = 4; // seconds, in a challenge that asks for nothing more

    static inline Ref<TrainingPopUps> tInstance;
    static inline TutorialState state = TutorialState::NO_OWNER;
    static inline ChallengeScript::ChallegeType challengeType = ChallengeScript::ChallegeType::PASSING;
    static inline const PerRun perRun{state, challengeType};

    // Wired by the scene.
    Ref<Node> sphere;
    Ref<Label> message;
    Ref<Label> errors;
    Ref<Node> passBtn;
    Ref<Node> shootBtn;
    Ref<Node> dunkBtn;
    Ref<Node> cameraBtn;
    Ref<Node> joystickBtn;
    Ref<Node> pauseBtn;

    // The hints.
    Ref<Node> joystickThumb;
    Ref<Node> passThumb;
    Ref<Node> shootThumb;
    Ref<Node> cameraThumb;
    Ref<Node> leftArrow;
    Ref<Node> dunkArea;
    Ref<Node> ballHighligter;

    // The challenges' panels.
    Ref<Node> ObjectivePanel;
    Ref<Label> headerText;
    Ref<Label> objectiveText;
    Ref<Node> scorePanel;
    Ref<Label> scoreText;
    Ref<Node> countdown;
    Ref<Node> challengeCompletedPanel;

    Tone tone = Tone::Instruction;
    int cameraBtnCount = 0;
    float ballTimeWithoutPlayer = 0; // seconds

    ChallengeData challenge;
    ChallengeCourt court;
    int currentObjective = 0;
    bool challengeHasCompleted = false;
    bool challengeHelperCalled = false; // this attempt has had its result
    int score = 0;
    int targetScore = 2;
    int shootCount = 0;
    int totalShoot = 4;

    static Ref<TrainingPopUps> instance() { return tInstance; }

    // What the players, the rings and the areas report.
    void passPerformed();
    void callPassMethod();
    void shootPerformed();
    void dunkPerformed();
    void ChallengeCompleted(bool success);
    void instantReset();

    void OnClick_ContinueObjective();
    static void OnClick_ChallengesCompletion();

    void ShowShootBtn(bool shown) const { shootBtn->setActive(shown); }
    void SetUIOnObjectivePanel(bool shown) const;
    void replayTutorial();
    void replayTutorialPerformed();

private:
    using Prompt = void (TrainingPopUps::*)();

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

    static void pulse(Node& button);
    static void stopPulse(Node& button);
    static void withdraw(Node& button);
    void say(std::string_view text, Tone kind = Tone::Instruction);
    void shout(std::string_view text, Tone kind = Tone::Instruction);
    void hideControls() const;
    bool takesReports() const;

    // The tutorial
    void stepTutorial();
    bool repromptAfterLoss(); // true while the ball has been away for longer than the step allows
    void promptAfter(float delay, Prompt prompt);
    void enterStep(TutorialState step);
    void promptPass();
    void promptShot();
    void promptDunk();
    void beginDunkStep();
    void promptCamera();
    void finishCameraStep();
    Routine endTutorial();

    // The challenges
    void startChallenge();
    void setUpObjective();
    void placeForObjective();
    void setUpScoring(int target);
    void stepChallenge();
    void startStealCheck(float holdTime);
    void checkSteal();
    bool promptChallengeFinish(); // false when the type of challenge asks for no shot or dunk next
    bool playsToTargetScore() const;
    void countChallengeBasket();
    void endAttempt();
    void completeChallenge();
    void advanceLadder() const;

    Ref<Sphere> ballComponent;
    Ref<InGameState> gameState;
    bool callMethod = false; // the step's prompt is due again once the user has the ball
    bool isBetweenSteps = false;
    bool stealFlag = false; // a steal check has started
};

} // namespace drovana
