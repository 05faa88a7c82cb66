/*
 * Sets up the coach's side of the arena in one call. addTraining creates the nodes, hands the
 * coach his references to the ball, the floor marks and the buttons, and then gives the challenge
 * controller copies of some of them. The order matters: wireControls must fill the coach before
 * addChallengeController reads him. After the set-up, BallHighlighter follows the ball frame by
 * frame.
 */
#include "content/training/Training.h"

#include "content/arena/Court.h"
#include "content/arena/Solids.h"
#include "content/screens/match/MatchHud.h"
#include "content/screens/training/TrainingHud.h"
#include "content/training/FloorMarks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Sphere.h"
#include "match/hud/HudManager.h"
#include "modes/training/ChallengeController.h"
#include "modes/training/DunkArea.h"
#include "modes/training/TrainingMatchSettings.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {
namespace {

// Keeps a pointer over the ball while it lies or bounces loose.
class BallHighlighter final : public Component {
public:
    // addBallHighlighter sets both references right after adding the component, and the frame code
    // follows them without a check.
    Ref<Sphere> ball;
    Ref<Node> pointer;

private:
    void onLateFrame() override {
        constexpr float kWithinReach = 1.6F; // height
        const vec3 place = ball->node().position();
        const bool isWanted = TrainingPopUps::state != TrainingPopUps::TutorialState::FINISHED;
        // Only x and z follow the ball, so the arrow does not bounce with it. A loose ball at a
        // height of 1.5 shows the arrow; one at 1.6, or one with an owner, hides it.
        node().setPosition(withY(place, 0));
        pointer->setActive(isWanted && !ball->owner && place.y < kWithinReach);
    }
};

Node& addBallHighlighter(Node& parent, Sphere& ball) {
    Node& node = parent.addChild("Ball highlighter");
    auto& highlighter = node.add<BallHighlighter>();
    highlighter.ball = ball;
    highlighter.pointer = addPointer(node, 1.2F);
    return node;
}

void wireControls(TrainingPopUps& coach, const MatchHud& hud) {
    coach.passBtn = hud.manager.passButton;
    coach.shootBtn = hud.manager.shootButton;
    coach.dunkBtn = hud.manager.dunkButton;
    coach.cameraBtn = hud.cameraButton;
    coach.joystickBtn = hud.stick;
    coach.pauseBtn = hud.pauseButton;

    // Dunks are not rationed in training.
    if (modes::isPractice()) hud.manager.dunkText->node().setActive(false);
}

void addChallengeController(InGameState& match, const TrainingPopUps& coach) {
    Node& node = createNode("ChallengeController");
    auto& controller = node.add<ChallengeController>();
    controller.court.match = match;
    controller.passButton = coach.passBtn;
    controller.shootButton = coach.shootBtn;
    controller.dunkButton = coach.dunkBtn;
    controller.message = coach.message;
    controller.completionPanel = coach.challengeCompletedPanel;

    auto& zone = node.add<Collider>(SphereShape{TrainingPopUps::kDunkRange}, court::ringCentre(1));
    // A trigger rather than a solid, so that players can enter the range, and limited to their
    // layer.
    zone.isTrigger = true;
    zone.meets = layers::kPlayers;
    node.add<DunkArea>();
}

} // namespace

void addTraining(InGameState& match, const MatchHud& hud) {
    createNode("TrainingMatchSettings").add<TrainingMatchSettings>();

    Node& node = createNode("Training");
    auto& coach = node.add<TrainingPopUps>();
    coach.sphere = match.sphere->node();
    coach.ballHighligter = addBallHighlighter(node, *match.sphere);
    coach.dunkArea = addDunkLine(node);
    coach.dunkArea->setActive(false);
    wireControls(coach, hud);
    buildTrainingHud(coach).setActive(modes::isPractice());
    // Comes last because the controller copies the message and the panel too; a field set on the
    // coach later would not reach it.
    addChallengeController(match, coach);
}

} // namespace drovana
