/*
 * Redraws the match HUD late in each frame from the state of the match and the ball. It doesn't
 * only show things: it sets the carrier's speed from his stamina, and clears button latches when
 * possession makes their buttons useless. Stamina is spent first and shown afterwards, so the bar
 * matches the frame. The tutorial and practice modes switch off the parts that they don't need or
 * control themselves.
 */
#include "match/hud/HudManager.h"

#include <algorithm>

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/Singleton.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "match/Camera_Game.h"
#include "match/InGameState.h"
#include "match/Modes.h"
#include "match/Player.h"
#include "match/Sphere.h"
#include "match/hud/SplashManager.h"

namespace drovana {
namespace {

using GameState = InGameState::GameState;

constexpr float kShootRange = 14;
constexpr float kDunkRange = 7;

// A carrier's `Speed`.
constexpr float kFresh = 1.1F;
constexpr float kExhausted = 0.8F;

Color staminaColor(float fill) {
    // A fill exactly on a bound falls into the lower band: 0.7 is yellow and 0.3 is red.
    if (fill > 0.7F) return {0, 1, 0, 1};
    if (fill > 0.3F) return {1, 0.92156863F, 0.015686275F, 1};
    return {1, 0, 0, 1};
}

void showTeam(const std::string& team, Label& name, Picture& flag) {
    name.text = ButtonPanel::shortName(team);
    flag.sprite = DataHandler::instance->myflag(team);
}

} // namespace

void HudManager::onCreate() {
    // When the instance can't be claimed, the rest of the set-up is skipped.
    if (!claimInstance(instance, *this)) return;
    splashScript = node().get<SplashManager>();
    // This override hides the base version, so without the call the match and the ball would not
    // be looked up.
    ButtonPanel::onCreate();
}

void HudManager::onStart() {
    ButtonPanel::onStart();
    if (modes::isPractice()) {
        scoreHud->setActive(false);
    } else {
        showTeam(DataHandler::instance->mySelectedTeam, *team1Name, *team1flag);
        showTeam(ControllerScript::team2Name, *team2Name, *team2flag);
    }
    dunkText->text = toText(inGame->totalPlayerDunks);
}

void HudManager::onLateFrame() {
    updateStamina();
    if (!modes::isPractice()) updatePassAndBlockButtons();
    if (!isTutorialInCharge()) updateShootAndDunkButtons();
    updateTexts();
}

// Nobody tires until the user has seen two round summaries.
void HudManager::updateStamina() {
    const bool isPlaying = inGame->state == GameState::PLAYING;
    if (DataHandler::GetValue() <= 1) {
        playersprintBar->setActive(false);
        if (isPlaying && sphere->owner) sphere->owner->Speed = kFresh;
        return;
    }
    const bool isCarrying =
        sphere->isHeldByUser() && sphere->owner->state == Player::Player_State::CONTROLLING;
    if (isCarrying && !modes::isTraining()) spendStamina();
    if (isPlaying) showStamina();
}

void HudManager::spendStamina() {
    const bool hasStamina = sprintCounter > 0;
    playersprintBar->setActive(hasStamina);
    sphere->owner->Speed = hasStamina ? kFresh : kExhausted;
    // A frame can overshoot: 0.01 less 0.016 is below zero. The clamp in showStamina corrects that
    // in open play, and the next frame carried slows the player to 0.8.
    sprintCounter = hasStamina ? sprintCounter - Time::delta() : 0;
}

void HudManager::showStamina() {
    // Keeps the fill between 0 and 1, as the counter may lie outside its range.
    sprintCounter = std::clamp(sprintCounter, 0.0F, sprintDuration);
    DataHandler::FillBar = sprintCounter / sprintDuration;
    playersprintFiller->fill = DataHandler::FillBar;
    playersprintFiller->color = staminaColor(DataHandler::FillBar);
}

void HudManager::updatePassAndBlockButtons() {
    const GameState state = inGame->state;
    passButton->setActive(sphere->isHeldByUser());
    if (sphere->isHeldByUser()) {
        blockButton->setActive(false);
        // The button is hidden and may not report its release, so the latch is cleared here; left
        // set, it would go on asking for a block.
        sphere->blockButtonEnded = false;
    } else if (state == GameState::THROW_IN || state == GameState::THROW_IN_CHASING) {
        blockButton->setActive(false);
    } else {
        blockButton->setActive(state == GameState::PLAYING && sphere->isHeldByComputer() &&
                               !inGame->hasGoal && !inGame->isplayerBlocking());
        // The same goes for a pass still latched when the user's team loses the ball.
        sphere->passButtonEnded = false;
    }
}

// Once the dunk button shows, it stays for as long as the shoot button does.
void HudManager::updateShootAndDunkButtons() {
    const bool canShoot = isUserAttackingWithin(kShootRange);
    shootButton->setActive(canShoot);
    if (!canShoot) {
        // Between 7 and 14 the dunk button keeps the state it had: at 10 it is still hidden on the
        // way in, but visible on the way out after coming within 7.
        dunkButton->setActive(false);
    } else if (isUserAttackingWithin(kDunkRange) && inGame->totalPlayerDunks > 0) {
        dunkButton->setActive(true);
        dunkText->text = toText(inGame->totalPlayerDunks);
    }
}

void HudManager::updateTexts() {
    team1goal->text = toText(inGame->score_local);
    team2goal->text = toText(inGame->score_visiting);
    // A caption takes the place of the score for as long as it is set.
    score->text = caption.empty() ? scoreLine(*inGame) : caption;
    if (testCameraState) testCameraState->text = Camera_Game::stateName();
}

void HudManager::LoadTeams() {
    DataHandler::instance->drawEnemyKit();
}

} // namespace drovana
