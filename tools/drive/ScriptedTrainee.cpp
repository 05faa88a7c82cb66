/*
 * Plays the tutorial and the challenges with stick and button taps. playUntil alternates one
 * decision by move with a stretch of ticks until its condition holds or the time is up. move gets
 * past interruptions, chases a ball that the user does not hold, or hands over to carry, which
 * picks a heading and tries the button that the current step wants. Each decision reads the
 * tutorial step, the court and the ball afresh.
 */
#include "drive/ScriptedTrainee.h"

#include "core/SceneNames.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "match/InGameState.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "modes/training/ShootingArea.h"
#include "modes/training/TrainingPopUps.h"
#include "modes/training/WalkingPath.h"

namespace drovana {
namespace {

using Step = TrainingPopUps::TutorialState;

constexpr int kReactionTime = 10; // ticks between two moves
constexpr float kShootingRange = 10;
constexpr float kLookAhead = 1.5F;
constexpr float kNearBasket = 3.5F;

// The next point of the lane or the shooting spot, if the challenge shows one.
std::optional<vec3> markAhead(vec3 place) {
    const Ref<Node> area = TrainingPopUps::tInstance->court.area;
    if (!area) return std::nullopt;
    for (const Node* mark : area->children()) {
        // The first fitting child wins, not the nearest. A path point must lie more than
        // kLookAhead further along z: from z = 4 a point at 5 is passed over and one at 6 is
        // taken.
        if (mark->get<ShootingArea>() && mark->isActive()) return mark->position();
        if (mark->get<WalkingPath>() && mark->position().z > place.z + kLookAhead) return mark->position();
    }
    return std::nullopt;
}

bool isKeepingBallAway() {
    const Step step = TrainingPopUps::state;
    return step == Step::STEAL || step == Step::STEALANDSHOOT || step == Step::STEALANDDUNK;
}

// Round and round the centre circle.
vec3 lapHeading(vec3 place) {
    constexpr float kRadius = 5;
    const vec3 outwards = directionOf(withY(place, 0));
    // The tangent plus a pull towards the circle: at 5 from the centre the pull is 0, at 10 it is
    // -1, as strong inwards as the tangent, and at 2.5 it is 0.5 outwards.
    return directionOf(glm::cross(kUp, outwards) + outwards * (kRadius - glm::length(place)) / kRadius);
}

} // namespace

bool ScriptedTrainee::playUntil(const std::function<bool()>& condition, float realSeconds) {
    const std::int64_t deadline = driver.ticks() + std::lround(realSeconds * Time::kTicksPerSecond);
    while (!condition() && driver.ticks() < deadline) {
        move();
        // The condition goes along, so that a stretch need not last all its ticks once it holds.
        driver.stepUntil(condition, kReactionTime * Time::kTickLength);
    }
    driver.stick(vec2(0));
    return condition();
}

bool ScriptedTrainee::finishTutorial() {
    // The arena has to come first: from the menu scene the second wait alone would be over at
    // once. Each wait has its own time limit.
    return playUntil([] { return sceneName() == scenes::kArena; }) &&
           playUntil([] { return sceneName() == scenes::kMenus; });
}

void ScriptedTrainee::move() {
    const InGameState* match = findComponent<InGameState>();
    const bool isPlaying = match && match->state == InGameState::GameState::PLAYING && Time::scale() > 0 &&
                           !World::current().isSuspended() && TrainingPopUps::state != Step::FINISHED;
    if (!isPlaying) {
        driver.stick(vec2(0));
        if (!legs.dismissInterruption()) driver.tap("OnClick_ContinueObjective");
        return;
    }
    const Sphere& ball = *match->sphere;
    if (ball.isHeldByUser()) return carry(ball);

    // It heads a carrier off, and leaves a ball in the air to come down.
    const vec3 place = ball.node().position();
    if (place.y > Player::kCapsuleHeight) {
        driver.stick(vec2(0));
    } else {
        legs.runTowards(ball.owner ? place + ball.owner->node().forward() * 0.5F : place);
    }
}

void ScriptedTrainee::carry(const Sphere& ball) {
    // move comes here only while the user holds the ball, so the owner is not tested.
    const Player& carrier = *ball.owner;
    if (carrier.state != Player::Player_State::CONTROLLING || ball.dunkButtonEnded) return;

    const vec3 place = carrier.node().position();
    // On the floor, so that the height of the basket does not count in the distance to it.
    const vec3 basket = withY(carrier.dunkTransformation->position(), 0);
    const std::optional<vec3> mark = markAhead(place);
    const vec3 heading = isKeepingBallAway() ? lapHeading(place) : directionOf(mark.value_or(basket) - place);
    const vec3 sidestep = ScriptedPlayer::dodge(*ball.inGame, carrier, heading);

    const bool hasArrived = !mark && glm::distance(place, basket) < kNearBasket;
    // A dodge goes before the button unless the carrier has arrived. If the tap fails, it moves on
    // and tries again at the next decision.
    if ((sidestep == vec3(0) || hasArrived) && pressWhatIsAskedFor(ball)) return;
    if (hasArrived) {
        driver.stick(vec2(0));
    } else {
        legs.runTowards(place + heading + sidestep);
    }
}

bool ScriptedTrainee::pressWhatIsAskedFor(const Sphere& ball) {
    switch (TrainingPopUps::state) {
        case Step::PASS: return driver.tap("passButtonClicked");
        case Step::DUNK: return driver.tap("dunkButtonClicked");
        case Step::CAMERA: return driver.tap("changeCameraAngle");
        case Step::SHOOT:
        case Step::SCORE:
            // With a court area the shot may come from any distance.
            return (ball.goalDistanceFromPlayer < kShootingRange || TrainingPopUps::tInstance->court.area) &&
                   driver.tap("shootButtonClicked");
        default: return false;
    }
}

} // namespace drovana
