/*
 * Builds the league's table screen and its end-of-match screen, and enters both in the catalog.
 * The table screen puts the standings beside a column with the next fixture and the season's
 * progress. What the hub knows, such as the player's team, points and prizes, is written while
 * building; the opponent, the match title, the progress bar and the table's rows are handed to the
 * attached menu to fill. The end screen shares its layout and buttons with the other result
 * screens.
 */
#include <algorithm>

#include "content/screens/competitions/CompetitionScreens.h"
#include "content/screens/competitions/RunParts.h"
#include "content/screens/competitions/Tables.h"
#include "content/screens/results/ResultLayout.h"
#include "core/BasketBallConstants.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "menus/home/EnterMode.h"
#include "modes/StandingsTable.h"
#include "modes/league/TournamentLevelsMenuManager.h"
#include "modes/league/TournamentMatchEndMenuManager.h"

namespace drovana {

using namespace theme;

namespace {

// The player's side is complete once built. The opponent's flag and name start empty and are kept
// in the menu.
void addFixture(Builder parent, TournamentLevelsMenuManager& menu) {
    const Builder card = parent.card().grow().asColumn(12).padding({10, 14});
    card.spotlight(kBlue, kRadius);
    card.badge("Next match");

    const Builder teams = card.row(0).grow();
    const Builder own = teams.column(10);
    own.flag(140, hub().myflag(hub().mySelectedTeam));
    own.heading(hub().mySelectedTeam, 36).width(kFill);
    teams.picture(Assets::sprite("menus/versus")).size(104, 150).margin({0, 0, 0, 40});
    const Builder opponent = teams.column(10);
    menu.opponentFlag = opponent.flag(140);
    menu.opponentName = opponent.heading("", 36).width(kFill);
}

// The title label sits in front of the "of N played" caption, so the text it is given has to read
// on into it.
void addSeason(Builder parent, TournamentLevelsMenuManager& menu) {
    const Builder panel = parent.panel().asColumn(10);
    const Builder line = panel.row(10).justify(0);
    menu.matchTitleLabel = line.heading("");
    line.caption("of " + toText(hub().tournamentTotalMatches) + " played", 20);
    menu.seasonProgress = panel.bar();

    const Builder prizes = panel.well().asRow(0).margin({0, 4, 0, 0});
    addPrize(prizes, "Win: " + toText(hub().tournamentMatchWinPoints) + " pts",
             hub().coinsEarntournamentMatchWin);
    addPrize(prizes, "Draw: " + toText(hub().tournamentMatchDrawPoints) + " pt",
             hub().coinsEarntournamentMatchDraw);
    addPrize(prizes, "Club king", hub().coinsEarntournamentWin);
}

void buildTable(Builder ui) {
    auto& menu = ui.attach<TournamentLevelsMenuManager>();
    const Frame screen = ui.screen("Club league");
    screen.back(ACTION(menu, backButtonClicked));
    screen.next("Play", ACTION(menu, nextButtonClicked), Icon::Play);

    menu.tournamentTeamsRankingArray =
        addStandingsTable(screen.panel().padding(14),
                          {.rows = BasketBallConstants::kLeagueRows, .prizePlaces = 1, .letteringSize = 30});
    // The fixture card grows, so it takes the height that the season panel leaves in this column.
    const Builder side = screen.column().width(440);
    addFixture(side, menu);
    addSeason(side, menu);
}

// The arrow becomes the button's first child.
void addArrowAbove(Builder button) {
    // A copy of the list, taken before the arrow exists: the loop below changes the button's own
    // list as it goes, and the arrow must not be among the nodes that are moved.
    const std::vector<Node*> others = button.node().children();
    button.mark(Icon::ArrowDown, kOrange, 34).floating().at(kTopRight, {-14, -26});
    // Setting the same parent again sends a child to the end. From icon, label, arrow the order
    // becomes label, arrow, icon and then arrow, icon, label, so the others keep their order.
    for (Node* child : others) child->setParent(&button.node());
}

// The hub counts matches from zero here, so the first is shown as 1, and the run is over when the
// raised number equals the total. Unlike in the knockout, a loss does not end it. The replay price
// is the hub's coinsToRestartKnockoutMatch, so a change to that value reaches this button too.
void buildMatchEnd(Builder ui) {
    auto& menu = ui.attach<TournamentMatchEndMenuManager>();
    const int number = hub().tournamentMatchNumber + 1;
    const int total = hub().tournamentTotalMatches;
    const ResultLayout layout =
        buildResultLayout(ui, menu, "Club league: match " + toText(number) + " of " + toText(total));

    const RunButtons buttons =
        addRunButtons(layout.buttons,
                      {ACTION(menu, QuitMatchButtonClicked), ACTION(menu, restartButtonClicked),
                       ACTION(menu, nextMatchButtonClicked)},
                      hub().coinsToRestartKnockoutMatch, number == total);
    addArrowAbove(buttons.next);
    menu.restartButton = buttons.replay;
    menu.nextMatchButton = buttons.next;
}

void sampleLeague() {
    enterMode(DataHandler::Mode::TOURNAMENT, GameModeManager::GameMode::TOURNAMENT);
}

void sampleMatchWon() {
    sampleLeague();
    setSampleResult(17, 6);
    TournamentLevelsMenuManager::loadtournamentTeams();
    // The teams must be loaded first, and one of them must have match number 0, since the iterator
    // is dereferenced without a test for the end.
    const auto opponent =
        std::ranges::find(DataHandler::tournamentPlayingTeams, 0, &tournamentTeam::matchNumber);
    ControllerScript::team2Name = hub().tournamentOppenentTeam = opponent->name;
}

} // namespace

void addLeagueScreens(Catalog& catalog) {
    catalog.addScreen({"Menu_TornamentLevel", buildTable, scenes::kMenus, sampleLeague});
    catalog.addScreen({"Menu_MatchEnd_Tournament", buildMatchEnd, scenes::kArena, sampleMatchWon});
}

} // namespace drovana
