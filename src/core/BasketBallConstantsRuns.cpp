// The half of BasketBallConstants that saves, loads and resets the four kinds of run.

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "core/GameStorage.h"
#include "menus/MenuManager.h"
#include "modes/worldcup/WorldCup.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

// Both ends count as within.
bool isWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

std::string knockoutTeamKey(int index) {
    return BasketBallConstants::itemKey("knockoutPlayingTeams", index);
}

// Ends the run in the hub and on the disk but leaves the TOURNAMENT ticket alone, which is why a
// failed load calls this and not the full reset. The stored table may stay, as the loader stops at
// tournamentSave before reading it.
void forgetLeague() {
    DataHandler::tournamentPlayingTeams.clear();
    hub().tournamentMatchNumber = 0;
    hub().tournamentSave = 0;
    Preferences::setInt("tournamentSave", 0);
    Preferences::setInt("tournamentMatchNumber", 0);
}

// Saves used to write a table before its match number. One that was cut short in between left them one round
// apart, and the table is the newer. The first row's team has played every match of the run.
void mendInterruptedSave(const std::vector<tournamentTeam>& table, int& number) {
    if (table.empty()) return;
    const int played = table.front().played();
    // Mends a gap of exactly one round, either way: with 5 matches in the table, a stored 4 or 6
    // becomes 5. A stored 8 stays, for the caller's range check to judge. A negative number is
    // left alone too, or -1 beside an unplayed table would pass as 0.
    if (number >= 0 && (played == number - 1 || played - 1 == number)) number = played;
}

// Leaves the WORLDCUP entry alone; wcResetWithoutSceneLoad takes that as well. The prize mark goes
// with the run, so that it does not carry over to the next cup.
void forgetWorldCup() {
    hub().wcPlayingTeams.clear();
    hub().wcKOTeams.clear();
    hub().wcSFTeams.clear();
    hub().wcFinalTeams.clear();
    hub().wcMatchNumber = 0;
    hub().wctournamentSave = 0;
    hub().wcknockoutMatch = 0;
    Preferences::setInt("wcSave", 0);
    Preferences::setInt("wcMatchNumber", 0);
    Preferences::setInt("wcKOMatchNumber", 0);
    Preferences::setString("WinningTeam", "");
    Preferences::erase(worldcup::kPrizePaidKey);
}

// A round of the bracket is either not drawn yet or complete.
bool isWholeRound(const std::vector<tournamentTeam>& teams, int size) {
    // For a round of 8, no teams or 8 pass, while 5 mean a damaged save.
    return teams.empty() || std::ssize(teams) >= size;
}

// The match number may equal the total here, whereas the league's has to stay one below its own.
bool isWorldCupWhole() {
    return std::ssize(hub().wcPlayingTeams) == BasketBallConstants::kWorldCupRows &&
           isWithin(hub().wcMatchNumber, 0, hub().wcTotalMatches) &&
           isWithin(hub().wcknockoutMatch, 0, worldcup::kKnockoutRounds) &&
           isWholeRound(hub().wcKOTeams, 8) && isWholeRound(hub().wcSFTeams, 4) &&
           isWholeRound(hub().wcFinalTeams, 2);
}

} // namespace

void BasketBallConstants::SaveKnockoutStaticVariablesValue() {
    const std::vector<std::string>& teams = hub().knockoutPlayingTeams;
    // Fewer than two teams are not a run. Returning here keeps an earlier save as it was.
    if (teams.size() < 2) return;

    const Preferences::Transaction transaction;
    Preferences::setInt("knockoutSave", 1);
    // Writes every slot up to the total, even those past the end of the draw, so that no name from
    // an earlier run is left in one.
    for (int i = 0; i < hub().knockoutTotalMatches; ++i) {
        Preferences::setString(knockoutTeamKey(i), i < std::ssize(teams) ? teams[i] : "");
    }
    Preferences::setInt("knockoutMatchNumber", hub().knockoutMatchNumber);
}

void BasketBallConstants::LoadKnockoutStaticVariablesValue() {
    hub().knockoutMatchNumber = Preferences::getInt("knockoutMatchNumber");
    hub().knockoutSave = Preferences::getInt("knockoutSave");

    std::vector<std::string>& teams = hub().knockoutPlayingTeams;
    if (hub().knockoutSave == 1) {
        // The names are appended below, so a draw already in memory would otherwise end up in
        // front of the saved one.
        teams.clear();
        for (int i = 0; i < hub().knockoutTotalMatches; ++i) {
            teams.push_back(Preferences::getString(knockoutTeamKey(i)));
        }
    }
    // The match number has no upper end: every win on the ladder raises it.
    if (hub().knockoutMatchNumber < 0 || std::ranges::any_of(teams, &std::string::empty)) {
        Log::warning("The saved knockout draw is incomplete and was dropped");
        KnockoutQuitAndResetStaticVariables();
        // The reset zeroes the stored number but not the hub's, which still holds what was just
        // read.
        hub().knockoutMatchNumber = 0;
    }
}

// Leaves the hub's match number as it is, so a caller that needs it at 0 has to set it.
void BasketBallConstants::KnockoutQuitAndResetStaticVariables() {
    hub().knockoutPlayingTeams.clear();
    hub().knockoutSave = 0;
    Preferences::setInt("knockoutSave", 0);
    Preferences::setInt("knockoutMatchNumber", 0);
}

void BasketBallConstants::SavetournamentStaticVariablesValue() {
    if (DataHandler::tournamentPlayingTeams.size() < 2) return;

    // Has to outlive all the writes below, so that the match number and the table do not drift a
    // round apart.
    const Preferences::Transaction transaction;
    Preferences::setInt("tournamentSave", 1);
    Preferences::setInt("tournamentMatchNumber", hub().tournamentMatchNumber);
    GameStorage::Save(DataHandler::tournamentPlayingTeams);
}

void BasketBallConstants::LoadtournamentStaticVariablesValue() {
    hub().tournamentSave = Preferences::getInt("tournamentSave");
    // Without a saved run, the table and the match number in memory stay untouched.
    if (hub().tournamentSave != 1) return;

    DataHandler::tournamentPlayingTeams.clear();
    hub().tournamentMatchNumber = Preferences::getInt("tournamentMatchNumber");
    GameStorage::Load();
    // Has to precede the range check, which could otherwise drop a run that can be mended. If the
    // total were 18, a table with 17 matches played and a stored 18 would become 17 and be kept.
    mendInterruptedSave(DataHandler::tournamentPlayingTeams, hub().tournamentMatchNumber);
    if (std::ssize(DataHandler::tournamentPlayingTeams) != kLeagueRows ||
        !isWithin(hub().tournamentMatchNumber, 0, hub().tournamentTotalMatches - 1)) {
        Log::warning("The saved league is incomplete and was dropped");
        // Drops the run but not its ticket, so the player can begin again without another one.
        forgetLeague();
    }
}

// The video's unlock is a ticket like the fee: a run that ends, or is started over, takes both.
void BasketBallConstants::tournamentQuitAndResetStaticVariables() {
    forgetLeague();
    // In spite of its name, this value is the league's unlock by video.
    SetNewWorldCupUnlock(0);
    LockTournament();
}

void BasketBallConstants::saveSuddenDeathTournament() {
    Preferences::setInt("SuddenDeathMatchNumber", hub().suddenDeathMatchNumber);
}

void BasketBallConstants::LoadSuddenDeathTournament() {
    const int stored = Preferences::getInt("SuddenDeathMatchNumber", 1);
    // One past the last match is a valid number: if the total were 5, a stored 6 would load as 6,
    // while 0 or 7 would start the ladder again at 1.
    hub().suddenDeathMatchNumber = isWithin(stored, 1, hub().suddenDeathTotalMatches + 1) ? stored : 1;
}

// Puts only the stored match number back to 1; the hub's follows at the next
// LoadSuddenDeathTournament. The KNOCKOUT entry it takes belongs to this ladder, not to the
// three-round knockout.
void BasketBallConstants::SuddenDeathQuitAndResetStaticVariables() {
    hub().isSuddenMatchWinner = 1;
    Preferences::setInt("isSuddenMatchWinner", 1);
    Preferences::setInt("SuddenDeathMatchNumber", 1);
    lockKnockout();
}

void BasketBallConstants::wcSavetournamentStaticVariablesValue() {
    if (hub().wcPlayingTeams.size() < 2) return;

    // Spans the counters, the four tables and the winner, which the loader checks against one
    // another.
    const Preferences::Transaction transaction;
    Preferences::setInt("wcSave", 1);
    Preferences::setInt("wcMatchNumber", hub().wcMatchNumber);
    Preferences::setInt("wcKOMatchNumber", hub().wcknockoutMatch);
    GameStorage::wcSave(hub().wcPlayingTeams);
    GameStorage::wcS8Save(hub().wcKOTeams);
    GameStorage::wcS4Save(hub().wcSFTeams);
    GameStorage::wcFinalSave(hub().wcFinalTeams);
    wcSaveWinningTeam();
}

void BasketBallConstants::wcLoadtournamentStaticVariablesValue() {
    hub().wctournamentSave = Preferences::getInt("wcSave");
    if (hub().wctournamentSave != 1) return;

    hub().wcPlayingTeams.clear();
    hub().wcMatchNumber = Preferences::getInt("wcMatchNumber");
    hub().wcknockoutMatch = Preferences::getInt("wcKOMatchNumber");
    GameStorage::wcLoad();
    GameStorage::wcS8Load();
    GameStorage::wcSFLoad();
    GameStorage::wcFinalLoad();
    // Comes after the tables are loaded, since it counts the matches in the first row, and before
    // the check that may drop the cup.
    mendInterruptedSave(hub().wcPlayingTeams, hub().wcMatchNumber);
    if (!isWorldCupWhole()) {
        Log::warning("The saved world cup is incomplete and was dropped");
        // Not the full reset, which would also take the entry the player has paid for.
        forgetWorldCup();
    }
    // Runs after a drop as well, so that the winner in memory follows what forgetWorldCup has just
    // stored.
    wcLoadWinningTeam();
}

void BasketBallConstants::wcQuitAndResetStaticVariables() {
    wcResetWithoutSceneLoad();
    // Set before the scene is loaded, so that the menu finds it when it starts.
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    ControllerScript::LoadMenuScene();
}

void BasketBallConstants::wcResetWithoutSceneLoad() {
    forgetWorldCup();
    // Leaves the world tour open, because lockWorldCup writes down the tour's entry before it
    // clears the cup's.
    lockWorldCup();
}

void BasketBallConstants::wcSaveWinningTeam() {
    Preferences::setString("WinningTeam", ControllerScript::winningTeam);
}

void BasketBallConstants::wcLoadWinningTeam() {
    ControllerScript::winningTeam = Preferences::getString("WinningTeam");
}

} // namespace drovana
