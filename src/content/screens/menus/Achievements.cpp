/*
 * Builds the achievements screen and the notice for a newly unlocked achievement. Both take icon,
 * title and task from one table, addressed by achievement number, and draw them with the same tile
 * function in a locked or an unlocked style. The screen makes both styles for each entry and
 * leaves the pairs, the career figures and the win gauge to its listener to fill in. The notice
 * reads the static AchievementDialogManager::achievement while it is built, so that number has to
 * be set beforehand.
 */
#include <array>

#include "content/kit/Builder.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "menus/ScreenNames.h"
#include "menus/achievements/AchievementDialogManager.h"
#include "menus/achievements/AchievementsMenuListener.h"

namespace drovana {
namespace {

using namespace theme;

// A row's place in kLooks is the achievement's number, so rows can't be reordered on their own. If
// AchievementManager::kCount grows without a new row, the code still compiles, but the added
// entries have null title and task pointers.
struct AchievementLook {
    Icon icon;
    const char* title;
    const char* task;
};

// By achievement.
constexpr std::array<AchievementLook, AchievementManager::kCount> kLooks{{
    {Icon::Bracket, "Contender", "Buy a knockout entry"},
    {Icon::Shield, "Club member", "Buy a league entry"},
    {Icon::Swap, "Dead heat", "Draw a match"},
    {Icon::Ball, "Lucky seven", "Score 7 points in a match"},
    {Icon::Fire, "Double figures", "Score 10 points in a match"},
    {Icon::Star, "Veteran", "Win 10 matches"},
    {Icon::Bolt, "Hot streak", "Win 5 matches in a row"},
    {Icon::Medal, "Last one standing", "Win the knockout"},
    {Icon::Trophy, "Champion", "Win the league"},
    {Icon::Coins, "Big earner", "Hold 1000 coins"},
}};

// Returns the whole tile so that the caller can restyle it, as the pop-up does with its height,
// padding and plate.
Builder addAchievement(Builder place, const AchievementLook& look, bool unlocked) {
    const Builder tile = place.row(14).plate(unlocked ? tinted(darker(kGold, 0.3F)) : kCard).padding({14, 0});
    tile.mark(look.icon, unlocked ? kOrange : kNight, 60).opacity(unlocked ? 1 : 0.6F);
    // The words take the spare width, which pushes the check or lock icon to the right end of the
    // tile.
    const Builder words = tile.column(2).grow();
    words.heading(look.title, 32).left();
    words.caption(look.task).left().wrapped().color(unlocked ? kWhite : kMuted);
    tile.icon(unlocked ? Icon::Check : Icon::Lock, 22).color(unlocked ? kWhite : kMuted);
    return tile;
}

// Returns the large number and not the well around it, since the callers store the result as the
// label to be written to.
Builder addFigure(Builder row, const char* name) {
    const Builder well = row.well().asColumn(0).padding({4, 10});
    const Builder figure = well.title("", 44);
    well.caption(name);
    return figure;
}

void addWinBar(Builder panel, AchievementsMenuListener& menu) {
    const Builder line = panel.row(12);
    const Builder gauge = line.column(4).grow();
    const StatBar stat = gauge.statBar("Win percentage", kGreen);
    menu.progressSlider = stat.bar;
    menu.percentageSliderLabel = stat.figure;
    const Builder stars = gauge.stack().height(24);
    // The percentage becomes a position along the gauge: 30 lands at 0.3 of the width, 50 at 0.5
    // and 100 at the right end. Without the cast, integer division would put the first two at 0.
    for (const int percent : {30, 50, 100}) {
        const vec2 place{static_cast<float>(percent) / 100, 0.5F};
        stars.icon(Icon::StarOutline, 22).color(kMuted).at(place);
        // The gold star lies exactly over the grey outline drawn just before. The listener gets
        // the gold one with its percentage, so hiding it leaves the outline in view.
        menu.stars.push_back({percent, stars.icon(Icon::Star, 22).color(kGold).at(place)});
    }
    line.roundButton(Icon::Question, ACTION(menu, progressBarHelpButton));
}

void addRecord(Builder panel, AchievementsMenuListener& menu) {
    const Builder stage = panel.column(0).grow().padding(12);
    stage.spotlight(kPurple);
    stage.picture(Assets::sprite("menus/career"));
    const Builder level = stage.row(12);
    level.title("Level");
    menu.levelLabel = level.title("").color(kGold);
    menu.increaseLevel = stage.caption("").wrapped().color(kWhite);

    const Builder figures = panel.row(8).height(92);
    menu.achievementsLabel = addFigure(figures, "Unlocked");
    menu.totalMatchesPlayed = addFigure(figures, "Played");
    menu.totalMatchesWon = addFigure(figures, "Won");
    addWinBar(panel, menu);
}

void buildAchievements(Builder ui) {
    auto& menu = ui.attach<AchievementsMenuListener>();
    menu.audioSource = ui.node().addChild("Fill sound").add<AudioSource>();
    menu.progressIncreaseSound = Assets::sound("sounds/progress.ogg");

    const Frame screen = ui.screen("Achievements");
    screen.back(ACTION(menu, backButtonClicked));
    menu.menuItemsWidget = screen;
    addRecord(screen.panel().width(420).padding(14), menu);
    const Builder grid = screen.grid(2, 12);
    // Tiles are pushed in table order, so an index into menu.tiles is also the achievement's
    // number. The locked and the unlocked tile share one stack and so lie on top of each other;
    // the pair holds locked first, then unlocked.
    for (const AchievementLook& look : kLooks) {
        const Builder place = grid.stack();
        menu.tiles.push_back({addAchievement(place, look, false), addAchievement(place, look, true)});
    }
}

// It lets touches through, so that it never gets in the way.
void buildAchievementPopUp(Builder ui) {
    // The checked at() throws std::out_of_range for a number beyond the table. A negative number
    // turns into a huge std::size_t and is caught the same way.
    const AchievementLook& look = kLooks.at(static_cast<std::size_t>(AchievementDialogManager::achievement));
    PanelStyle glowing = tinted(kPurple);
    glowing.borderWidth = 3;
    glowing.borderColor = kGold;
    glowing.shadowSize = 30;

    const Builder notice = ui.canvas(Layer::Overlay).column(0).size(400, kFit).at(kTop, {0, 26});
    // Uses the unlocked style and then replaces its plate with the glowing one. The top padding of
    // 20 against 14 below leaves room for the badge that sits across the upper edge.
    addAchievement(notice, look, true).height(104).padding({20, 14, 20, 0}).plate(glowing);
    notice.badge("Achievement unlocked").floating().centredOn(kTop);
    ui.attach<AchievementDialogManager>().background = notice;
}

} // namespace

void addAchievements(Catalog& catalog) {
    catalog.addScreen({screens::kAchievements, buildAchievements, scenes::kMenus});
    catalog.addScreen({screens::kAchievementPopUp, buildAchievementPopUp, scenes::kMenus});
}

} // namespace drovana
