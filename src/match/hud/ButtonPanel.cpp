/*
 * Passes button presses to the ball as latches, which the ball merges with the keys when it reads
 * its input. A latch stays set until a release handler, a timer or the HUD clears it. The lookups
 * in onCreate must be done before any handler runs. The helpers for names, scores and range serve
 * the HUD built on top of this class.
 */
#include "match/hud/ButtonPanel.h"

#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "match/Camera_Game.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {

void ButtonPanel::onCreate() {
    inGame = findComponent<InGameState>();
    sphere = findWithTag<Sphere>(tags::kBall);
}

void ButtonPanel::onStart() {
    cameraName->text = toText(cameraCount);
}

void ButtonPanel::blockButtonClicked() {
    sphere->blockButtonEnded = true;
}

void ButtonPanel::blockButtonReleased() {
    sphere->blockButtonEnded = false;
}

void ButtonPanel::passButtonClicked() {
    sphere->passButtonEnded = true;
}

void ButtonPanel::passButtonReleased() {
    sphere->passButtonEnded = false;
}

void ButtonPanel::throwButtonClicked() {
    sphere->shootButtonEnded = true;
}

void ButtonPanel::throwButtonReleased() {
    // Letting go withdraws the request at once, and ends a dunk run too.
    sphere->dropShotRequest();
}

void ButtonPanel::shootButtonClicked() {
    // Needs no release handler, since the request lapses by its own timer.
    sphere->requestShot();
}

void ButtonPanel::dunkButtonClicked() {
    sphere->startDunkRun();
}

void ButtonPanel::changeCameraAngle() {
    using View = Camera_Game::CameraState;
    constexpr int kHighestCount = 3;
    if (cameraCount < kHighestCount) {
        ++cameraCount;
        if (modes::isTraining()) ++TrainingPopUps::tInstance->cameraBtnCount;
    } else {
        cameraCount = 1;
    }
    cameraName->text = toText(cameraCount);
    // The view flips at each press, while the count runs 1, 2, 3 and back to 1.
    Camera_Game::state = Camera_Game::state == View::NORMAL ? View::LOW_CAMERA : View::NORMAL;
    inGame->node().get<Camera_Game>()->updateCameraStates();
}

void ButtonPanel::pause() {
    if (Time::scale() > 0) instantiate(DataHandler::instance->Menu_Pause);
}

std::string ButtonPanel::shortName(const std::string& team) {
    // A shorter name is taken whole: substr stops at its end.
    return upperCase(team.substr(0, 3));
}

std::string ButtonPanel::scoreLine(const InGameState& match) {
    return toText(match.score_local) + " - " + toText(match.score_visiting);
}

bool ButtonPanel::isTutorialInCharge() {
    return modes::isPractice() && TrainingPopUps::state != TrainingPopUps::TutorialState::FINISHED;
}

bool ButtonPanel::isUserAttackingWithin(float range) const {
    // The first test also guarantees an owner for the second to read.
    return sphere->isHeldByUser() && sphere->owner->state != Player::Player_State::THROW_IN &&
           sphere->goalDistanceFromPlayer < range;
}

} // namespace drovana
