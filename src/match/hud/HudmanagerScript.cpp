/*
 * Decides in every late frame which action buttons show, from who holds the ball, how far the user
 * is from scoring range and how many dunks are left. Practice skips the pass and block step, and a
 * tutorial in charge skips the dunk step.
 */
#include "match/hud/HudmanagerScript.h"

#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "match/Camera_Game.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "platform/Log.h"

namespace drovana {

void HudmanagerScript::onStart() {
    using View = Camera_Game::CameraState;
    // This override hides the base class's start, which therefore has to be called by name.
    ButtonPanel::onStart();
    Camera_Game::state = modes::isQuickMatch() ? View::LOW_CAMERA : View::NORMAL;
    dunkNo->text = toText(inGame->totalPlayerDunks);
}

void HudmanagerScript::onLateFrame() {
    if (!modes::isPractice()) updatePassAndBlockButtons();
    if (!isTutorialInCharge()) updateDunkButton();
}

void HudmanagerScript::updatePassAndBlockButtons() {
    const bool attacks = sphere->isHeldByUser();
    if (attacks) Log::info("---HUDManger:: TrainingMode");
    passButton->setActive(attacks);
    // The block button belongs to the HudManager, whose instance must exist by now. Of the two
    // buttons, the one being hidden also has its "ended" flag cleared.
    HudManager::instance->blockButton->setActive(!attacks);
    (attacks ? sphere->blockButtonEnded : sphere->passButtonEnded) = false;
}

void HudmanagerScript::updateDunkButton() {
    constexpr float kDunkRange = 9;
    const bool canDunk = isUserAttackingWithin(kDunkRange) && inGame->totalPlayerDunks > 0;
    dunkButton->setActive(canDunk);
    if (canDunk) {
        // The count is refreshed only while the button shows; onStart gives it its first value.
        dunkNo->text = toText(inGame->totalPlayerDunks);
    } else {
        Log::info("---Dunk false in challenges mode");
    }
}

void HudmanagerScript::HideHudScoresInTrainingMode() {
    if (Node* scores = findWithTag(tags::kHudScores)) scores->setActive(false);
}

} // namespace drovana
