/*
 * Builds the list of stories and the list of levels within a story, and enters both screens in the
 * catalog. A story's index ties everything together: it selects the look in kStories, the teams
 * and match count in StoryModeConstants, and the entries added to the menu's lists. Story cards
 * hand the menu both a progress display and a lock, while the state of a level is settled when its
 * card is built. Indices count from zero, and the texts shown to the player from one.
 */
#include <algorithm>
#include <array>

#include "content/kit/ArtCard.h"
#include "content/screens/competitions/CompetitionScreens.h"
#include "core/SceneNames.h"
#include "core/effects/UI2DTextTypeWriter.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "menus/home/EnterMode.h"
#include "modes/story/OpenLevels.h"
#include "modes/story/OpenStories.h"
#include "modes/story/StoryModeMenuManager.h"
#include "modes/story/SubStoryMenuManager.h"

namespace drovana {

using namespace theme;

namespace {

struct StoryLook {
    const char* title;
    const char* picture;
    Color color;
    const char* tale;
};

// The order must follow StoryModeConstants::regions, because the same index is used in both. The
// size is taken from there too: an entry too many does not compile, but one too few leaves a look
// with null title and picture.
constexpr std::array<StoryLook, StoryModeConstants::regions.size()> kStories{{
    {"Africa", "story/africa", kOrange, "Every legend starts somewhere. Yours starts under the desert sun."},
    {"Europe", "story/europe", kPurple,
     "Word has crossed the sea, and the old halls of Europe want a look at you."},
    {"Oceania", "story/oceania", kTeal,
     "From island to island, the courts get hotter and the rivals taller."},
    {"Asia", "story/asia", kRed, "Five packed arenas, and not one of them is cheering for you."},
    {"Americas", "story/americas", kBlue,
     "The last road leads to the home of the game. Finish what you began."},
}};

constexpr float kFootHeight = 64; // of a story's or a level's state

void addStory(Builder row, StoryModeMenuManager& menu, int story) {
    const StoryLook& look = kStories[story];
    const std::string note = toText(StoryModeConstants::region_teamCounts[story]) + " matches";
    const ArtCard card(row, look.color, look.title, note, {});
    // The card's name is the zero-based index while its badge adds one: the card named "0" says
    // "Story 1". The click goes to an OpenStories attached to the card itself, not to the menu.
    card.named(toText(story)).onClick(ACTION(card.attach<OpenStories>(), OnClick));
    card.showing(look.picture).art.padding({4, 44, 4, 0});
    card.titleText.node().get<Label>()->size = 48;
    card.badge("Story " + toText(story + 1), kNight).floating().at(kTop, {0, 14});

    const Builder flags = card.words.row(4).margin({0, 4});
    for (const char* team : StoryModeConstants::regions[story])
        flags.flag(35, DataHandler::instance->myflag(team));

    // Progress and lock are stacked in the same foot, so they occupy one place and only one of
    // them should be visible at a time. The menu gets both under the story's index.
    const Builder foot = card.words.stack().height(kFootHeight);
    const Builder progress = foot.column(4);
    progress.heading("", 34).color(kGold);
    progress.bar(kGreen);
    menu.progressBar.push_back(progress);

    const Builder lock = foot.column(6).named("Locked");
    lock.icon(Icon::Lock, 28);
    // The first story has no predecessor to complete, and the test also keeps the index from
    // reaching -1. Story 2 reads "Complete Europe".
    if (story > 0) lock.caption(std::string("Complete ") + kStories[story - 1].title).color(kWhite);
    menu.lockers.push_back(lock);
}

void buildStories(Builder ui) {
    auto& menu = ui.attach<StoryModeMenuManager>();
    const Frame screen = ui.screen("Story");
    screen.back(ACTION(menu, backButtonClicked));
    // Ascending order keeps the positions in progressBar and lockers equal to the story's index.
    // std::ssize gives a signed size to compare with the int.
    for (int story = 0; story < std::ssize(kStories); ++story) addStory(screen, menu, story);
}

void addTale(Builder page, int story) {
    const StoryLook& look = kStories[story];
    const Builder band =
        page.card().height(170).asRow(20).padding({16, 8, 32, 8}).plate(tinted(darker(look.color, 0.12F)));
    band.picture(Assets::sprite(look.picture)).width(170);
    const Builder words = band.column(4);
    words.title(look.title, 72).left();
    words.text(look.tale).left().width(kFill).attach<UI2DTextTypeWriter>();

    const Builder count = band.well().size(170, kFit).asColumn(2);
    const int levels = StoryModeConstants::region_teamCounts[story];
    count.title(toText(StoryModeConstants::levelsWon()) + " / " + toText(levels)).color(kGold);
    count.caption("matches won").color(kWhite);
}

// The order of the tests matters: a level reported as unlocked is shown as won, even if it could
// also be played. Only then comes the playable one, with an orange frame round the card, and all
// the rest are locked.
void addStateOfLevel(Builder card, int level) {
    const Builder foot = card.row(10).height(kFootHeight).padding({8, 0, 8, 4});
    if (StoryModeConstants::isLevelUnlocked(level)) {
        foot.mark(Icon::Check, kGreen);
        foot.heading("Won").color(kGreen);
    } else if (StoryModeConstants::canPlayLevel(level)) {
        foot.plate(raised(kOrange)).icon(Icon::Play, 24);
        foot.heading("Play");
        card.stack().floating().fill().plate(outlined(kOrange));
    } else {
        foot.icon(Icon::Lock, 24);
        // The zero-based index of this level equals the shown number of the one before it: level 3
        // is "Match 4" and asks for "Win match 3".
        foot.caption("Win match " + toText(level)).color(kWhite);
    }
}

// The card starts hidden, with an empty flag and name. The menu receives only the inner team
// column, so the card itself is reached as that column's parent or by its name, the level's index.
void addLevel(Builder row, SubStoryMenuManager& menu, int level) {
    const Builder card = row.card().named(toText(level)).fill().asColumn(8).padding(14).hidden();
    card.onClick(ACTION(card.attach<OpenLevels>(), OnClick));
    card.badge("Match " + toText(level + 1), kNight);

    const Builder team = card.column(10).grow();
    team.flag(172).named("Icon");
    team.heading("", 38).width(kFill);
    menu.tickSprite.push_back(team);
    addStateOfLevel(card, level);
}

void buildLevels(Builder ui) {
    auto& menu = ui.attach<SubStoryMenuManager>();
    const int story = StoryModeConstants::shownStory();
    const Frame screen = ui.screen("Story " + toText(story + 1));
    screen.back(ACTION(menu, backButtonClicked));

    const Builder page = screen.column().fill();
    addTale(page, story);
    const Builder levels = page.row().grow();
    // Makes enough cards for the longest story, whichever is shown. If the counts were 5, 7 and 6,
    // there would be 7 cards, and a story of 5 would leave two of them hidden.
    for (int level = 0; level < std::ranges::max(StoryModeConstants::region_teamCounts); ++level)
        addLevel(levels, menu, level);
}

void sampleStory() {
    enterMode(DataHandler::Mode::QUICK, GameModeManager::GameMode::STORY);
    StoryModeConstants::storyNumber = 0;
}

} // namespace

void addStoryScreens(Catalog& catalog) {
    catalog.addScreen({"Menu_StoryMode", buildStories, scenes::kMenus, sampleStory});
    catalog.addScreen({"Menu_SubStory", buildLevels, scenes::kMenus, sampleStory});
}

} // namespace drovana
