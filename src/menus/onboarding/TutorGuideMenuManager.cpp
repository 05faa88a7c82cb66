#include "menus/onboarding/TutorGuideMenuManager.h"

#include <algorithm>
#include <array>

#include "core/Singleton.h"
#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "menus/ScreenNames.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

using State = TutorGuideMenuManager::TutorGuideState;

constexpr float kHighestArrow = 170; // units from the top, which keeps it clear of the message
constexpr float kArrowTip = 0.8F;    // of the arrow's height, from its top

enum class Arrow { Points, Stays, Hidden };

struct Step {
    const char* message; // null for a step that changes nothing
    const char* target;  // a node's name
    bool gates;
    Arrow arrow;
};

// By state.
constexpr std::array<Step, 12> kSteps{{
    {"Go To Settings", "SettingsButtonClicked", false, Arrow::Points},
    {"Change your team", "ChangeTeam", true, Arrow::Points},
    {"Slide country bar to select your desired team.", "SliderBG", true, Arrow::Points},
    {"Select your age from these ranges", "checkbox", true, Arrow::Points},
    {nullptr, "", false, Arrow::Stays},
    {"Turn off replays if you don't want to see replays after every successful shoots", "", false,
     Arrow::Stays},
    {"Play Quick match", "Quick Mode", true, Arrow::Points},
    {"Tap on '+' button to upgrade your team performance ", "AddWidget", true, Arrow::Points},
    {"Upgrade Team Accuracy", "AddAccuracy", true, Arrow::Points},
    {"Upgrade Team Quickness", "AddQuickness", true, Arrow::Points},
    {"Tap on next Button", "btnPlay", true, Arrow::Hidden},
    {"Thats Great. Play your first quick match & register your first victory.\nGood Luck", "Ok", true,
     Arrow::Hidden},
}};

} // namespace

void TutorGuideMenuManager::openIfDue() {
    // Before the training the main menu has no quick match to lead to.
    const bool isDue = Preferences::isSet("TrainingCompleted") && !Preferences::isSet(kFinishedKey);
    if (isDue && !tInstance) instantiate(screens::kTutorGuide);
}

void TutorGuideMenuManager::moveTo(TutorGuideState step) {
    if (!tInstance) return;
    tInstance->state = step;
    tInstance->shouldCheckBoxCollider = true;
}

bool TutorGuideMenuManager::isAt(TutorGuideState step) {
    return tInstance && tInstance->state == step;
}

void TutorGuideMenuManager::comeOver() {
    if (tInstance) Interface::current().raise(*tInstance->node().get<Canvas>());
}

void TutorGuideMenuManager::onCreate() {
    if (!claimInstance(tInstance, *this)) Log::info("DESTROY");
}

void TutorGuideMenuManager::onStart() {
    constexpr vec3 kOffScreen{-640, 0, 0}; // units
    shouldCheckBoxCollider = true;
    state = State::SETTINGS;
    moveFrom(*messageWidget, kOffScreen, {.duration = 0.6F, .ease = Ease::OutBounce, .inRealTime = true});
}

void TutorGuideMenuManager::onPhysicsStep() {
    const Step& step = kSteps.at(static_cast<std::size_t>(state));
    if (!step.message) return;
    message->text = step.message;
    if (step.gates) {
        boxColliderObject = step.target;
        gate();
    }
    if (step.arrow == Arrow::Points) pointAt(step.target);
    if (step.arrow == Arrow::Hidden) arrow->setActive(false);

    // A step that only points lets the player go elsewhere, where its message would cover the way back.
    const bool onlyPoints = !step.gates && step.arrow == Arrow::Points;
    messageWidget->setActive(!onlyPoints || arrow->isActive());
}

void TutorGuideMenuManager::pointAt(const char* name) {
    const Node* target = findWithName(name);
    const Layout layout;
    const Placement* place = target ? layout.find(*target) : nullptr;
    arrow->setActive(place != nullptr);
    if (!place) return;
    const Rect pixels = place->pixels();
    const Rect box{Layout::toUnits(pixels.min), Layout::toUnits(pixels.max)};

    // A target too near the top for the arrow to stand clear above it, such as the header's settings, is
    // pointed at from below.
    const bool fromBelow = box.max.y < kHighestArrow;
    Widget& widget = *arrow->get<Widget>();
    widget.offset = {box.centre().x, fromBelow ? box.max.y : std::max(box.min.y, kHighestArrow)};
    widget.pivot = vec2(0.5F, fromBelow ? 1 - kArrowTip : kArrowTip);
    arrow->local.rotation = rotationAbout(kForward, fromBelow ? 180 : 0);
}

void TutorGuideMenuManager::gate() {
    if (!shouldCheckBoxCollider) return;
    shouldCheckBoxCollider = false;
    release();

    // The player must be able to move on where the target is missing, as an upgrade at its limit is.
    if (!findWithName(boxColliderObject)) return;

    for (const Canvas* canvas : Interface::current().canvases()) {
        if (&canvas->node() == &node()) break; // the guide's own button and the dialogs above it stay free
        switchOffButtons(canvas->node());
    }
}

// Hidden ones too, since they may show before the next step.
void TutorGuideMenuManager::switchOffButtons(Node& under) {
    if (auto* button = under.get<Button>(); button && button->interactable && !letsThrough(under)) {
        button->interactable = false;
        obj.emplace_back(button);
    }
    for (Node* child : under.children()) switchOffButtons(*child);
}

bool TutorGuideMenuManager::letsThrough(Node& button) const {
    if (button.name != boxColliderObject && button.root().templateName() != screens::kTeamSelect)
        return false;
    return state == State::BACK || (button.name != "btnPlay" && button.name != "btnBack");
}

void TutorGuideMenuManager::release() {
    for (const Ref<Button>& button : obj) {
        if (!button) continue;
        Log::info("{}", button->node().name);
        button->interactable = true;
    }
    obj.clear();
}

void TutorGuideMenuManager::finish() {
    Preferences::saveInt(kFinishedKey, 1);
    shouldCheckBoxCollider = false;
    release();
    node().root().destroy();
}

} // namespace drovana
