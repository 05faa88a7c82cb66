/*
 * Builds the menu's list of challenges and the two dialogs that the arena shows around them. The
 * list makes a card for each challenge of the existing selector and marks it by its progress. The
 * dialogs are made hidden and handed to the TrainingPopUps coach, who keeps them in its fields.
 * The objective dialog has a Briefing component that fills in the picture and the counts whenever
 * the dialog is enabled.
 */
#include "content/screens/training/ChallengeScreens.h"

#include "content/screens/results/Festivities.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/text/Format.h"
#include "menus/home/EnterMode.h"
#include "modes/training/ChallengesSelector.h"
#include "modes/training/TrainingPopUps.h"

namespace drovana {

using namespace theme;

namespace {

using Type = ChallengeScript::ChallegeType;

// The tutorial scene that shows a kind of challenge.
std::string sceneOf(Type type) {
    // Combined kinds take one scene: STEALANDDUNK shows the dunk, STEALANDSHOOT the defence and
    // PASSANDDUNK the pass. Kinds not named here fall back to "shoot". Each result needs a sprite
    // under both the tutorial_ and the card_ prefix.
    switch (type) {
        case Type::DUNK:
        case Type::STEALANDDUNK: return "dunk";
        case Type::STEAL:
        case Type::STEALANDSHOOT:
        case Type::BLOCK: return "defend";
        case Type::PASSING:
        case Type::PASSANDSHOOT:
        case Type::PASSANDDUNK: return "pass";
        default: return "shoot";
    }
}

Sprite pictureOf(Type type) {
    return Assets::sprite("menus/tutorial_" + sceneOf(type));
}

// The same scene framed for a card, whole from the player to the hoop.
Sprite cardPictureOf(Type type) {
    return Assets::sprite("menus/card_" + sceneOf(type));
}

// Fills in what the coach leaves to the objective panel.
class Briefing final : public Component {
public:
    Ref<TrainingPopUps> coach;
    Ref<Picture> picture;
    Ref<Label> rung;
    Ref<Label> rounds;

private:
    // Runs each time the panel is shown, so the coach's challenge must be set before the panel is
    // activated. challengeNo counts from 0: number 0 reads "Challenge 1 of" the total.
    void onEnable() override {
        const ChallengeData& challenge = coach->challenge;
        const int objectives = static_cast<int>(challenge.objectives.size());
        picture->sprite = pictureOf(challenge.challengeType);
        rung->text = "Challenge " + toText(challenge.challengeNo + 1) + " of " +
                     toText(ChallengesSelector::instance->totalChallenges);
        rounds->text = toText(objectives) + " rounds. Try as often as you like.";
        // With a single objective this replaces the text set above, which would otherwise read "1
        // rounds".
        if (objectives == 1) rounds->text = "Try as often as you like.";
    }
};

void addChallengeCard(Builder grid, ChallengesSelector& list, Ref<ChallengeMatch> challenge, int next) {
    const int number = challenge->ChallengeNumber();
    const Builder card =
        grid.card(ACTION(list, OnClick_Challenge, challenge)).named(toText(number)).asColumn(6);
    card.picture(cardPictureOf(challenge->ChallengeType())).grow().cover().rounded(10);
    card.heading(ChallengeScript::headerOf(challenge->ChallengeType()), 32);
    // `number` and `next` count from 0 and the badge from 1. With next at 3, the cards badged 1 to
    // 3 get a tick, the one badged 4 is orange, and later ones are blue without a tick. The click
    // action is the same for all of them.
    card.badge(toText(number + 1), number == next ? kOrange : kBlue).floating().at(kTopLeft, {10, 10});
    if (number < next) card.mark(Icon::Check, kGreen).floating().at(kTopRight, {-10, 10});
}

void buildChallengeList(Builder ui) {
    // Taken before a second selector is attached below, so this reference stays with the one that
    // holds the challenges. The screen's own selector copies the list, while progress is still
    // asked of the first.
    const ChallengesSelector& catalogue = *ChallengesSelector::instance;
    auto& list = ui.attach<ChallengesSelector>();
    list.challengeMatches = catalogue.challengeMatches;

    const Frame screen = ui.screen("Challenges");
    screen.back(ACTION(list, OnClick_BackBtn));
    const Builder grid = screen.grid(5);
    for (const Ref<ChallengeMatch>& challenge : list.challengeMatches) {
        addChallengeCard(grid, list, challenge, catalogue.nextIndex());
    }
}

void enterLadder() {
    enterMode(DataHandler::Mode::TRAINING, GameModeManager::GameMode::TRAINING,
              TrainingModeManager::TraingMode::CHALLENGES);
}

} // namespace

void addObjectivePanel(Builder parent, TrainingPopUps& coach) {
    // Hidden from the start, so that the references of the Briefing can be set before its onEnable
    // reads them.
    const Builder panel = parent.stack().named("Objective").hidden();
    auto& briefing = panel.attach<Briefing>();
    briefing.coach = coach;

    const Dialog dialog = panel.dialog(" ", 840);
    const Builder body = dialog.row(26).height(240);
    briefing.picture = body.picture().width(350).cover().rounded(kRadius);

    const Builder words = body.column(14);
    briefing.rung = words.heading("", 30).color(kGold).left();
    coach.objectiveText = words.caption("", 27).color(kWhite).wrapped().left();
    briefing.rounds = words.text("", 21).color(kMuted).left();
    dialog.primaryButton(Icon::Play, "Continue", ACTION(coach, OnClick_ContinueObjective));

    // The dialog is given a blank title, and the coach gets its label to write the header into
    // later.
    coach.headerText = dialog.titleText;
    coach.ObjectivePanel = panel;
}

void addLadderFinishedPanel(Builder parent, TrainingPopUps& coach) {
    const Builder panel = parent.stack().named("Ladder finished").hidden();
    // Added before the dialog, so the confetti falls behind it.
    addConfetti(panel);
    const Dialog dialog = panel.dialog("All challenges completed", 700);
    const Builder stage = dialog.stack().height(240);
    addSunburst(stage, 300, kGold);
    stage.picture(Assets::sprite("results/trophy"));
    // The hour is fixed text and follows no constant, so it has to be changed by hand together
    // with the waiting time.
    dialog.text("You have climbed the whole ladder.\nIt opens again in one hour.");
    dialog.primaryButton(Icon::Home, "Main menu", ACTION(coach, OnClick_ChallengesCompletion));
    coach.challengeCompletedPanel = panel;
}

void addChallengeList(Catalog& catalog) {
    catalog.addScreen({"Menu_Challenges", buildChallengeList, scenes::kMenus, enterLadder});
}

} // namespace drovana
