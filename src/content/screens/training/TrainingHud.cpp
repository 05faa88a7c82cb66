/*
 * Builds the HUD of the training arena and wires it to the TrainingPopUps coach. The coach
 * receives the texts, panels and hints in its fields; small components then read its state in the
 * late frame and update the colours, pips and arrow to match. Coach bar, progress box, countdown
 * and arrow stand under the HUD's root, while the hints are children of the controls that they
 * point at. The coach must already hold its ball, stick and buttons when the HUD is built, as they
 * are dereferenced on the spot.
 */
#include "content/screens/training/TrainingHud.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/screens/results/Festivities.h"
#include "content/screens/training/ChallengeScreens.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "match/Modes.h"
#include "match/Sphere.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {

using namespace theme;

namespace {

using Step = TrainingPopUps::TutorialState;

constexpr float kTopEdge = 14;
constexpr float kBarHeight = 74;
// 14 + 74 + 10 = 98. The error pill and the steal countdown both stand at this height in the
// middle, so they overlap if shown together.
constexpr float kUnderBar = kTopEdge + kBarHeight + 10;
constexpr int kMostPips = 5;

// The tutorial's, in order.
constexpr std::array kSteps{Step::NO_OWNER, Step::PASS,   Step::SHOOT,
                            Step::DUNK,     Step::CAMERA, Step::FINISHED};

PanelStyle plateFor(TrainingPopUps::Tone tone) {
    // Indexed by the tone's number, so the order must follow the Tone enum. A tone added without a
    // colour makes at() throw.
    constexpr std::array kColors{kNavy, darker(kGreen, 0.25F), darker(kRed, 0.1F)};
    PanelStyle style = tinted(kColors.at(static_cast<int>(tone)));
    style.radius = kRound;
    style.borderWidth = 2.5F;
    return style;
}

bool isBlank(const std::string& text) {
    // An empty string counts as blank, since nothing is found in it. Only spaces are skipped: a
    // line break alone counts as text.
    return text.find_first_not_of(' ') == std::string::npos;
}

// Dresses what the coach says: the bar takes the colour of its tone and pops when it changes, and while he is
// silent it repeats the challenge's objective.
class Captions final : public Component {
public:
    Ref<TrainingPopUps> coach;
    Ref<Node> bar;
    Ref<Label> reminder;
    Ref<Node> errorPill;
    Ref<Node> confetti;

private:
    void onLateFrame() override {
        const bool isSilent = isBlank(coach->message->text);
        const bool isCovered =
            coach->ObjectivePanel->isActive() || coach->challengeCompletedPanel->isActive();
        // Set before the bar's visibility is decided below, which depends on whether there is a
        // reminder. With a blank message and no objectives the bar is hidden altogether.
        reminder->text = coach->challenge.objectives.empty() ? "" : coach->challenge.objectives.front();
        reminder->node().setActive(isSilent);
        coach->message->node().setActive(!isSilent);
        bar->setActive(!isCovered && !(isSilent && reminder->text.empty()));
        bar->get<Panel>()->style = plateFor(coach->tone);
        errorPill->setActive(!coach->errors->text.empty());
        confetti->setActive(coach->challengeHasCompleted || TrainingPopUps::state == Step::FINISHED);

        // exchange stores the present message and returns the previous one, so the code below runs
        // only in the frame in which the text changed.
        if (std::exchange(shown, coach->message->text) == coach->message->text) return;
        stopTweens(*bar);
        // A message may change while the last pop still runs. Without the stop and the reset, the
        // next pop would start from a bar that is only part-way back to full size.
        bar->local.scale = vec3(1);
        scaleFrom(*bar, vec3(0.85F), {.duration = 0.35F, .ease = Ease::OutBack, .inRealTime = true});
    }

    std::string shown;
};

// Lights one pip for each step, objective or spot that is done.
class Progress final : public Component {
public:
    Ref<TrainingPopUps> coach;
    Ref<Label> title;
    Ref<Node> pips;
    Ref<Label> target;

private:
    std::pair<int, int> doneAndTotal() const {
        const ChallengeData& challenge = coach->challenge;
        if (challenge.objectives.empty()) {
            // In the tutorial the position of the state in kSteps is the number of steps done:
            // DUNK gives 3 of 5. FINISHED is an end and not a step, hence the total of one less
            // than the size. A state not in the list gives 6, which lights all the pips.
            return {std::ranges::find(kSteps, TrainingPopUps::state) - kSteps.begin(), kSteps.size() - 1};
        }
        // This challenge is measured in shots, so its pips follow shootCount and not the
        // objectives.
        if (challenge.challengeNo == TrainingPopUps::kShootingChallenge)
            return {coach->shootCount, coach->totalShoot};
        // The completion flag adds the objective just finished: index 2 of 3 with the flag set
        // gives 3 of 3, so the last pip lights up.
        return {coach->currentObjective + (coach->challengeHasCompleted ? 1 : 0),
                challenge.objectives.size()};
    }

    void onLateFrame() override {
        const int number = coach->challenge.challengeNo;
        title->text = number < 0 ? "Training" : "Challenge " + toText(number + 1);
        target->text = "/ " + toText(coach->targetScore);
        // The score and the pips share the room below the title, so only one of them shows at a
        // time.
        pips->setActive(!coach->scorePanel->isActive());

        const auto [done, total] = doneAndTotal();
        for (int index = 0; index < kMostPips; ++index) {
            Node& pip = pips->child(index);
            // With 2 done of 4, pips 0 and 1 are green, 2 is white as the current one, 3 is faint
            // and the fifth is hidden. A total above kMostPips shows no more than five.
            pip.setActive(index < total);
            const Color toDo = index == done ? kWhite : kWhite.withAlpha(0.22F);
            pip.get<Panel>()->style = flat(index < done ? kGreen : toDo, kRound);
        }
    }
};

// Counts down the seconds of a steal check, from the moment that it is shown.
class HoldCountdown final : public Component {
public:
    Ref<Label> figure;

private:
    // Restarts the count at each showing, so a second steal check begins with the full time.
    void onEnable() override { left = TrainingPopUps::kStealHoldTime; }

    void onLateFrame() override {
        left -= Time::delta();
        // Rounds up and never shows less than 1: 2.3 seconds read 3, and both 0.4 and -0.2 read 1.
        // It only displays the time; nothing here hides the pill or ends the check.
        figure->text = toText(std::max(1, static_cast<int>(std::ceil(left))));
    }

    float left = 0; // seconds
};

// The way to the basket needs showing only to a carrier who cannot see it yet.
class Signpost final : public Component {
public:
    Ref<Sphere> ball;
    Ref<Node> sign;

private:
    void onLateFrame() override {
        sign->setActive(ball->isHeldByUser() && ball->goalDistanceFromPlayer > TrainingPopUps::kDunkRange);
    }
};

void sway(Node& node, vec2 reach, float duration = 0.45F) {
    // Uses real time, so the hint keeps moving while game time is slowed or stopped.
    moveTo(
        node, vec3(reach, 0),
        {.duration = duration, .ease = Ease::InOutSine, .loop = Tween::Loop::PingPong, .inRealTime = true});
}

void addCoachBar(Builder ui, TrainingPopUps& coach, Captions& captions) {
    const Builder bar = ui.row(14).named("Coach").size(740, kBarHeight).at(kTop, {0, kTopEdge});
    bar.plate(plateFor(coach.tone)).padding({6, 4, 30, 4});
    bar.picture(Assets::sprite("menus/coach_face")).size(64, 64);
    // The message and the reminder below both fill the row. Captions activates just one of them at
    // a time, which gives that one the whole width.
    coach.message = bar.caption("", 25).color(kWhite).wrapped().fill();
    captions.reminder = bar.caption("", 23).color(kWhite).wrapped().fill();
    captions.bar = bar;

    const Builder pill = ui.row(10).size(kFit, 46).at(kTop, {0, kUnderBar}).padding({22, 0}).hidden();
    pill.plate(plateFor(TrainingPopUps::Tone::Failure)).icon(Icon::Warning, 22);
    coach.errors = pill.heading("", 30);
    captions.errorPill = pill;
}

void addProgress(Builder ui, TrainingPopUps& coach) {
    PanelStyle glass = kGlass;
    glass.radius = kRadius;
    const Builder box = ui.column(4).size(190, kBarHeight).at(kTopLeft, {kMargin, kTopEdge}).plate(glass);
    auto& progress = box.attach<Progress>();
    progress.coach = coach;
    progress.title = box.heading("", 30).color(kGold);

    const Builder pips = box.row(6).size(kFit, 16);
    // Progress looks up its pips by child index, so there must be exactly this many and nothing
    // else in the row. Five pips of 26 with gaps of 6 take 154 of the box's 190 units.
    for (int pip = 0; pip < kMostPips; ++pip) pips.stack().size(26, 10).plate({});
    progress.pips = pips;

    const Builder score = box.row(7).size(kFit, 28).hidden();
    score.icon(Icon::Ball, 22).color(kOrange);
    coach.scoreText = score.heading("0", 30);
    progress.target = score.heading("", 30).color(kMuted);
    coach.scorePanel = score;
}

Builder addCountdown(Builder ui) {
    const Builder pill = ui.row(14).size(kFit, 64).at(kTop, {0, kUnderBar}).padding({28, 0}).hidden();
    pill.plate(raised(kOrange, kRound)).heading("Keep the ball", 34);
    pill.attach<HoldCountdown>().figure = pill.title("", 54).width(30);
    return pill;
}

Builder addLeftArrow(Builder ui, Sphere& ball) {
    const Builder place = ui.stack().fit().at({0, 0.4F}, {kMargin + 16, 0}).hidden();
    const Builder sign = place.row(10).size(kFit, 72).padding({20, 0, 26, 4}).plate(raised(kOrange, kRound));
    sign.icon(Icon::ArrowLeft, 40);
    sign.icon(Icon::Hoop, 42);
    sign.heading("Basket", 36);
    sway(sign.node(), {-18, 0});

    // The component sits on the outer node, which the coach switches, and toggles only the sign
    // inside it. That keeps the coach's switch and the distance test apart.
    auto& signpost = place.attach<Signpost>();
    signpost.ball = ball;
    signpost.sign = sign;
    return place;
}

// A gold tag beside a control, which nods towards it. `side` is kTop or kBottom.
Builder addHint(Node& control, std::string text, float width, vec2 side) {
    constexpr float kClearance = 24;
    // Turns an anchor into a direction: kTop gives (0, -1), as y grows downwards in the layout.
    // The tag is then pinned by its opposite edge, so its bottom stays 24 units above the control
    // whatever its height.
    const vec2 outwards = (side - kCentre) * 2.0F;
    const Builder tag = Builder(control).row(8).named("Hint").floating().size(width, 46).hidden();
    tag.at(side, outwards * kClearance).widget().pivot = vec2(1) - side;
    tag.plate({.top = lighter(kGold, 0.3F), .bottom = kGold, .radius = kRound, .shadowSize = 8});

    const Builder words = tag.heading(std::move(text), 28).color(kNight);
    Ref<Label>(words)->shadowColor.a = 0;
    tag.icon(side == kTop ? Icon::ArrowDown : Icon::ArrowUp, 22).color(kNight);
    // Node positions have y pointing up, unlike the layout, so only x needs its sign turned to
    // move the tag back towards the control.
    sway(tag.node(), vec2(-outwards.x, outwards.y) * 10.0F);
    return tag;
}

Builder addStickHint(Node& stick) {
    const Builder hint = Builder(stick).stack().floating().hidden();
    // The inner tag is shown at once, because the outer node is the one that is hidden. One switch
    // thus governs both the tag and the moving pointer.
    addHint(hint.node(), "Drag, or use the arrow keys", 340, kTop).hidden(false).at(kTop, {40, 20});
    sway(hint.icon(Icon::Pointer, 70).color(kGold).outlined().at(kCentre, {8, 40}).node(), {-64, 0}, 0.8F);
    return hint;
}

} // namespace

Node& buildTrainingHud(TrainingPopUps& coach) {
    Node& root = createNode("Training HUD");
    const Builder ui = Builder(root).canvas(Layer::Hud);
    auto& captions = ui.attach<Captions>();
    captions.coach = coach;
    // Added first, so the confetti lies behind the rest of the HUD.
    captions.confetti = ui.stack().hidden();
    addConfetti(*captions.confetti);

    addCoachBar(ui, coach, captions);
    addProgress(ui, coach);
    coach.countdown = addCountdown(ui);
    // The ball's node must carry a Sphere, since the component is dereferenced here.
    coach.leftArrow = addLeftArrow(ui, *coach.sphere->get<Sphere>());
    coach.joystickThumb = addStickHint(*coach.joystickBtn);
    coach.passThumb = addHint(*coach.passBtn, "Tap", 100, kTop);
    coach.shootThumb = addHint(*coach.shootBtn, "Tap", 100, kTop);
    coach.cameraThumb = addHint(*coach.cameraBtn, "Tap twice", 156, kBottom);
    // The coach has no field for this hint, so its visibility is settled once, at building time:
    // it shows in training off the challenge ladder, whenever the dunk button itself is showing.
    addHint(*coach.dunkBtn, "Tap", 100, kTop).hidden(!modes::isTraining() || modes::isOnChallengeLadder());

    // These panels come last, so they lie over the HUD. Captions reads both in every late frame,
    // so they must exist before the first one.
    addObjectivePanel(ui, coach);
    addLadderFinishedPanel(ui, coach);
    return root;
}

} // namespace drovana
