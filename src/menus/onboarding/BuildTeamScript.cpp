/*
 * Leads a new player through a talk, a filling bar and on to the main menu, driven by taps and one
 * routine. The first tap swaps the welcome for the invitation, and the second clears the dialog
 * away for the build button. That button starts the routine, which fills the bar in random steps
 * and then brings the dialog back for a last tap.
 */
#include "menus/onboarding/BuildTeamScript.h"

#include "core/DataHandler.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "modes/map/LevelMap.h"
#include "platform/Log.h"

namespace drovana {
namespace {

constexpr const char* kWelcome =
    "Hi, Welcome to Drovana. I am your new team Manager and I hope a good time with our team.";
constexpr const char* kInvitation = "Lets build our team";
constexpr const char* kCongratulation =
    "Congratulations,we have build team successfully. Lets start basketball journey";

constexpr float kWelcomeDelay = 0.3F; // seconds
constexpr float kReplyDelay = 0.2F;   // seconds
constexpr float kPopTime = 0.5F;      // seconds

constexpr float kStepTime = 0.2F; // seconds
constexpr float kSmallestStep = 0.001F;
constexpr float kLargestStep = 0.04F;

// Both borders belong to the middle text: 0.4 and 0.75 give "building a team", while 0.39 is still
// hiring and 0.76 already finalizing.
const char* statusAt(float progress) {
    if (progress < 0.4F) return "hiring team manager";
    return progress <= 0.75F ? "building a team" : "finalizing team";
}

} // namespace

void BuildTeamScript::onCreate() {
    LevelMap::completeLevel(1, 1);
    buildButton->setActive(false);
    if (Node* bar = findWithTag(HeaderBarListener::kBarTag)) {
        header = bar->root();
        header->setActive(false);
    }
    progressPanel->setActive(false);
    status->text = statusAt(0);
    ++check;
    say(kWelcome, kWelcomeDelay);
}

void BuildTeamScript::hidemanager() {
    // The full bar is tested first, since `check` is 2 by then and the last branch would offer the
    // build button again.
    if (buildProgressBar->value() >= 1) {
        Log::info("destroy");
        handOver(*this, DataHandler::instance->Menu_Main);
        if (header) header->setActive(true);
    } else if (check == 1) {
        say(kInvitation, kReplyDelay);
        ++check;
    } else {
        bg->setActive(false);
        buildButton->setActive(true);
    }
}

void BuildTeamScript::buildTeamButtonCLicked() {
    progressPanel->setActive(true);
    buildButton->setActive(false);
    TeamManager->setActive(false);
    run(fillBar());
}

Routine BuildTeamScript::fillBar() {
    while (true) {
        const float increment = Random::real(kSmallestStep, kLargestStep);
        co_await seconds(kStepTime);
        const float progress = buildProgressBar->value();
        // The value is read after the wait, so a full bar stands for one more step before the talk
        // goes on. At no more than 0.04 a step, an empty bar needs at least 25 steps, or 5
        // seconds.
        if (progress >= 1) break;
        status->text = statusAt(progress);
        buildProgressBar->setValue(progress + increment);
    }
    say(kCongratulation, kReplyDelay);
    TeamManager->setActive(true);
    bg->setActive(true);
    progressPanel->setActive(false);
}

void BuildTeamScript::say(const char* text, float delay) {
    advice->text = text;

    // A tap may come while the last pop is under way, so the full size is given and not read from the box.
    stopTweens(*dialogBox);
    // Shrunk at once and not after the delay, so that the new text stays unseen until the pop
    // starts.
    dialogBox->local.scale = vec3(0);
    scaleTo(*dialogBox, vec3(1),
            {.duration = kPopTime, .delay = delay, .ease = Ease::OutBounce, .inRealTime = true});
}

} // namespace drovana
