/*
 * Builds the career screen with its four competition cards and hands their changing parts to
 * SelectionMenuListener. One function makes a card and returns its lock strip, price label, foot
 * and play button. Knockout and club league also get a button in the foot that offers coins for
 * watching a video; the two world competitions pass on just their price and lock. The play button
 * has to be in the foot before the video button, because the latter is looked up by its place
 * among the children.
 */
#include "content/kit/ArtCard.h"
#include "content/screens/menus/MenuScreens.h"
#include "core/SceneNames.h"
#include "engine/scene/Catalog.h"
#include "menus/home/SelectionMenuListener.h"

namespace drovana {
namespace {

using namespace theme;

// A competition's card, with its fee in the corner until that is paid and a place for a button at its foot.
struct CompetitionCard {
    // The strip at the top of the card with padlock, fee and coin. The price label lies inside it,
    // so hiding the strip hides the price too.
    Builder lock;
    Builder price;
    // Holds the play button and, where there is one, the video button, one over the other.
    Builder foot;
    Builder play;
};

// The same action goes to the card and to its play button, so a tap on either enters the
// competition.
CompetitionCard addCompetition(Builder cards, Color color, const char* art, const char* title,
                               const char* note, const Action& enter) {
    const ArtCard card(cards, color, title, note, enter);
    // The top padding of 44 moves the art down from the edge where the lock strip floats.
    card.showing(art).art.padding({6, 44, 6, 4});
    card.titleText.node().get<Label>()->size = 48;
    card.words.padding(12);

    const Builder lock =
        card.row(8).floating().size(kFit, 44).at(kTop, {0, 12}).plate(kGlass).padding({16, 0});
    lock.icon(Icon::Lock, 20);
    lock.caption("Entry").margin({0, 0, 4, 0});
    lock.coin(28);
    const Builder price = lock.heading("", 30).color(kGold);

    // A stack of exactly one button's height, so that a second button added later covers the same
    // spot instead of making the card taller.
    const Builder foot = card.words.stack().height(kButtonHeight).margin({0, 8, 0, 0});
    // Members in braces are evaluated from left to right, and the play button is the first thing
    // put in the foot, which makes it child 0.
    return {lock, price, foot, foot.primaryButton(Icon::Play, "Play", enter).fill()};
}

// Takes the play button's place while the player cannot pay. Answers the label of the missing coins.
Builder addVideoButton(Builder foot, Action watch) {
    // The caller gets back the small caption and not the button, so it has to find the button
    // through the foot.
    const Builder button =
        foot.row(14).plate(raised(kGreen)).padding({12, 0, 12, 5}).onClick(std::move(watch));
    button.icon(Icon::Video, 28);
    const Builder words = button.column(0).fit();
    words.heading("Watch for coins", 28).left();
    return words.caption("").left().color(kWhite);
}

void buildModeSelection(Builder ui) {
    auto& menu = ui.attach<SelectionMenuListener>();
    const Frame screen = ui.screen("Career");
    screen.back(ACTION(menu, BackButtonClicked));
    screen.footerLeft.button(Icon::Graduate, "Training", ACTION(menu, OpenTraningMatch));
    screen.footerRight.button(Icon::Ball, "Quick match", ACTION(menu, OpenQucikGame));

    const auto knockout =
        addCompetition(screen, kRed, "menus/knockout", "Knockout",
                       "Win eight in a row.\nOne defeat ends the run.", ACTION(menu, OpenKnockout));
    menu.koLock = knockout.lock;
    menu.koPrice = knockout.price;
    menu.koplay = knockout.play;
    menu.koMoreCoins = addVideoButton(knockout.foot, ACTION(menu, OpenKnockoutwithvideo));
    // Children count from zero: child 0 is the play button and child 1 the video button added on
    // the line before. Anything else put in the foot earlier would shift this.
    menu.kovideo = knockout.foot.node().child(1);

    const auto league =
        addCompetition(screen, kBlue, "menus/league", "Club league",
                       "Ten clubs, nine games.\nFinish top of the table.", ACTION(menu, Opentournament));
    menu.tournamentLock = league.lock;
    menu.tournamentPrice = league.price;
    menu.tournametplay = league.play;
    menu.tournamentMoreCoins = addVideoButton(league.foot, ACTION(menu, Opentournamentwithvideo));
    // Relies on the same order as the knockout card, so addVideoButton must have run on this foot
    // already.
    menu.tournamentvideo = league.foot.node().child(1);

    const auto tour =
        addCompetition(screen, kTeal, "menus/world_tour", "World tour",
                       "Cross five continents,\none nation at a time.", ACTION(menu, OpenWorldCup));
    // Price comes first here and lock second, the reverse of their order in CompetitionCard.
    menu.worldTourCard = {tour.price, tour.lock};

    const auto cup =
        addCompetition(screen, kPurple, "menus/world_cup", "World cup",
                       "Get out of your group,\nthen reach for the cup.", ACTION(menu, OpenWorldCupGroups));
    menu.worldCupCard = {cup.price, cup.lock};
}

} // namespace

void addModeSelection(Catalog& catalog) {
    catalog.addScreen({"Menu_ModeSelection", buildModeSelection, scenes::kMenus});
}

} // namespace drovana
