/*
 * Builds the main menu as three views under one MainMenuListener: the opening view with Begin, the
 * cards for the game modes, and the panel shown when the challenges are completed. The last two
 * start hidden, and the listener holds a reference to each view so that it can switch between
 * them. Card and button actions lead to the same listener, which also receives the chips, labels
 * and lock parts that change while the menu is open. Two footer buttons exist only if Links
 * reports a page for them.
 */
#include "content/kit/ArtCard.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/SceneNames.h"
#include "core/widgets/OpenUrlOnButtonClick.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/home/MainMenuListener.h"
#include "modes/training/LockTimer.h"
#include "platform/Preferences.h"
#include "platform/services/Links.h"
#include "services/ads/AdConstants.h"
#include "services/ads/BannerAdCaller.h"

namespace drovana {
namespace {

using namespace theme;

// A small glass label in the corner of a card.
Builder addChip(const ArtCard& card, Icon icon, std::string text, Color color) {
    // As wide as its content and 36 high. The offset of -8 and 8 moves it inwards from the top
    // right corner, and floating keeps it out of the card's own layout.
    const Builder chip =
        card.row(8).floating().size(kFit, 36).at(kTopRight, {-8, 8}).plate(kGlass).padding({12, 0});
    chip.icon(icon, 18).color(color);
    chip.heading(std::move(text), 26);
    return chip;
}

Builder addBeginView(Builder body, MainMenuListener& menu) {
    constexpr float kHeroSize = 520;
    // The right padding of 520 + 40 = 560 reserves the space in which the floating hero picture
    // stands. The logo and the button would otherwise spread under it. Width is capped at 1200,
    // while the height limit is so large that it has no effect.
    const Builder view = body.column(28).maxSize(1200, 1e6F).padding({0, 0, kHeroSize + 40, 0});
    view.picture(Assets::sprite("ui/logo")).height(280);
    view.primaryButton(Icon::Play, "Begin", ACTION(menu, beginButtonClicked)).size(340, 92);

    const Builder hero = view.stack().floating().size(kHeroSize, kHeroSize).at(kMiddleRight, {-20, 0});
    hero.spotlight(kBlue, kRound).margin(10);
    hero.picture(Assets::sprite("menus/quick_match"));
    return view;
}

void addQuickMatchCard(Builder cards, MainMenuListener& menu) {
    const ArtCard card(cards, kOrange, "Quick match", "Five on five against a surprise opponent",
                       ACTION(menu, OpenQuickGame));
    // The weight of 1.5 stands against the 3 given to the grid of the other modes, so spare room
    // is shared one to two.
    card.showing("menus/quick_match").named("Quick Mode").grow(1.5F);
    // Changed on the label itself after ArtCard has made it, so the larger title applies to this
    // card alone.
    card.titleText.node().get<Label>()->size = 62;
}

void addChallengesCard(Builder cards, MainMenuListener& menu) {
    const ArtCard card(cards, kRed, "Challenges", "Ten tests of skill", ACTION(menu, OnClick_OpenChallenges));
    card.showing("menus/challenges");
    menu.OnImage = addChip(card, Icon::Unlock, "Open", kGreen);
    // The lock overlay and the countdown inside it are hidden separately. Showing the overlay
    // alone does not bring up the time; lockTimer has to be shown as well.
    const Builder lock = card.lockedMark("Opens again in").padding({10, 10, 10, 80}).hidden();
    menu.lockImage = lock.plate(flat(kNight.withAlpha(0.86F)));
    const Builder time = lock.heading("", 44).color(kGold).hidden();
    // The timer sits on the very label it writes to. It also gets the menu, so the two refer to
    // each other: the menu reaches the label through lockTimer, and the timer reaches the menu
    // through mainMenu.
    auto& countdown = time.attach<LockTimer>();
    countdown.timerText = time;
    countdown.mainMenu = menu;
    menu.lockTimer = time;
}

// The order of the calls is the order of the cells. In the grid of three columns the first row is
// Career, Story and Club league, the second Training, Challenges and Shooting.
void addModeCards(Builder cards, MainMenuListener& menu) {
    ArtCard(cards, kPurple, "Career", "Cups, leagues and tours", ACTION(menu, OpenCareerModeClicked))
        .showing("menus/career");
    ArtCard(cards, kTeal, "Story", "Five regions to conquer", ACTION(menu, StoryModeButtonClicked))
        .showing("menus/story");

    const ArtCard league(cards, kBlue, "Club league", "Nine games to the title",
                         ACTION(menu, OnClick_Tournamet));
    menu.worldCupAdLabel = addChip(league.showing("menus/league"), Icon::Video, "Unlock", kGold);

    ArtCard(cards, kGreen, "Training", "Learn the moves", ACTION(menu, OpenTraningMatch))
        .showing("menus/training");
    addChallengesCard(cards, menu);

    const ArtCard shooting(cards, kSky, "Shooting", "Beat your best score", ACTION(menu, OpenShootingMatch));
    // The chain goes on to a second heading inside the chip, so menu.best refers to the number
    // after the word Best. It reads 0 until the listener writes a score.
    menu.best =
        addChip(shooting.showing("menus/shooting"), Icon::Star, "Best", kGold).heading("0", 26).color(kGold);
}

void addModesView(Builder view, MainMenuListener& menu) {
    const Frame frame(view, "");
    view.picture(Assets::sprite("ui/logo")).size(176, 88).at(kTopLeft, {kMargin, 6});
    addQuickMatchCard(frame, menu);
    addModeCards(frame.grid(3).grow(3), menu);

    frame.footerLeft.button(Icon::Shirt, "Kit shop", ACTION(menu, kitSelectionMenu));
    // Without a store page neither the button nor its OpenUrlOnButtonClick is made, and
    // menu.storeButton is not assigned here.
    if (Links::hasStorePage()) {
        const Builder rate = frame.footerLeft.roundButton(Icon::ThumbsUp, ACTION(menu, RateUsButtonClicked));
        menu.storeButton = rate.attach<OpenUrlOnButtonClick>();
        menu.storeButton->androidURL = AdConstants::packageName();
    }
    if (Links::hasDeveloperPage())
        frame.footerRight.roundButton(Icon::Gamepad, ACTION(menu, MoreGamesButtonClicked));
    frame.footerRight.button(Icon::Medal, "Achievements", ACTION(menu, openPlayersAchievementMenu));
}

void addChallengesDone(Builder place, MainMenuListener& menu) {
    const Dialog dialog = place.dialog("Challenges completed");
    dialog.picture(Assets::sprite("menus/challenges")).height(180);
    dialog.primaryButton(Icon::Next, "Continue", ACTION(menu, OnClick_ChallengesContinue));
}

void buildMainMenu(Builder ui) {
    auto& menu = ui.tagged(MainMenuListener::kTag).attach<MainMenuListener>();
    ui.attach<BannerAdCaller>();

    // Despite the field's name, this is the whole opening view. Hiding it takes away the logo and
    // the hero picture along with the button.
    menu.beginButton = addBeginView(ui.screen(""), menu);
    // The hidden stack is stored first and then filled through the stored reference, so the cards
    // are built inside a view that is already out of sight.
    menu.modeButtons = ui.stack().hidden();
    addModesView(*menu.modeButtons, menu);
    menu.challengeCompletionPanel = ui.stack().hidden();
    addChallengesDone(*menu.challengeCompletionPanel, menu);
}

// Sets the same two values as openMainMenu does for the guide, which puts the main menu in its
// state after the training.
void skipTraining() {
    Preferences::setInt("TrainingCompleted", 1);
    MainMenuListener::menuLoad = 1;
}

} // namespace

void addMainMenu(Catalog& catalog) {
    catalog.addScreen({"Menu_Main", buildMainMenu, scenes::kMenus, skipTraining});
}

} // namespace drovana
