/*
 * Checks that saved competitions and the squad survive a restart, and that broken ones load as no
 * run. The fixture's helpers fill the shared hub and the static tables with known rows and save
 * them. A test then damages a file, a stored number or a row, and loads again. Memory still holds
 * the saved values unless restart is called, so a load in the same run also has to clear them. Two
 * tests make the disk refuse a table, to check that match number, coins and table move together.
 */
#include <climits>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/PlayerListStorage.h"
#include "support/HubTest.h"

namespace drovana {
namespace {

using Progress = BasketBallConstants;
using Teams = std::vector<tournamentTeam>;

// Each row has a name and match number of its own, so swapped or lost rows show up. Row 3, for
// example, is T3 with 2 points, match number 3 and one win.
Teams table(int rows) {
    Teams teams;
    for (int row = 0; row < rows; ++row) teams.emplace_back("T" + std::to_string(row), 2, row, false, 1);
    return teams;
}

class SavedRunsTest : public HubTest {
protected:
    // The defaults describe a run at the edge of what loads: ten rows, and 8 as the last match
    // number. One row fewer or one match more is refused.
    static void saveLeague(int rows = 10, int matchNumber = 8) {
        Progress::unLockTournament();
        DataHandler::tournamentPlayingTeams = table(rows);
        hub().tournamentMatchNumber = matchNumber;
        Progress::SavetournamentStaticVariablesValue();
    }

    // The tables halve from 16 to 8 to 4, and the final's table is left empty, which must also
    // load as valid.
    static void saveWorldCup() {
        Progress::unlockWorldCup();
        hub().wcPlayingTeams = table(16);
        hub().wcKOTeams = table(8);
        hub().wcSFTeams = table(4);
        hub().wcMatchNumber = 3;
        hub().wcknockoutMatch = 1;
        ControllerScript::winningTeam = "Brazil";
        Progress::wcSavetournamentStaticVariablesValue();
    }

    static void saveKnockout(std::vector<std::string> opponents) {
        hub().knockoutPlayingTeams = std::move(opponents);
        hub().knockoutMatchNumber = 9;
        Progress::SaveKnockoutStaticVariablesValue();
    }

    // Changes one field of the table in memory and saves it again, so saveLeague has to come
    // first: at throws when the row does not exist.
    static void saveLeagueRow(int row, int tournamentTeam::*field, int value) {
        DataHandler::tournamentPlayingTeams.at(row).*field = value;
        Progress::SavetournamentStaticVariablesValue();
    }

    static void saveWorldCupRow(int tournamentTeam::*field, int value) {
        hub().wcPlayingTeams.at(5).*field = value;
        Progress::wcSavetournamentStaticVariablesValue();
    }

    // The file stays in place with unreadable content, which is a different case from having no
    // file.
    void cutShort(const char* file) const { std::filesystem::resize_file(dataFolder.path() / file, 100); }
};

TEST_F(SavedRunsTest, EveryRunAndTheSquadSurviveARestart) {
    const std::vector<TeamManagement> squad{{"01", "Marcus", 1, 2, 3, 4}};
    // Saves two blank players first, so the check below also shows that a later save replaces the
    // list and does not add to it.
    PlayerListStorage::plistSave({{}, {}});
    PlayerListStorage::plistSave(squad);
    saveLeague();
    saveWorldCup();
    saveKnockout({"RCK", "BUL", "SUN"});
    hub().suddenDeathMatchNumber = 9;
    Progress::saveSuddenDeathTournament();

    restart();
    // No load call comes before this: the knockout run is restored by the start itself, unlike the
    // others, which are loaded below.
    EXPECT_EQ(hub().knockoutPlayingTeams, (std::vector<std::string>{"RCK", "BUL", "SUN"}));
    EXPECT_EQ(hub().knockoutMatchNumber, 9);

    PlayerListStorage::plistLoad();
    EXPECT_EQ(hub().teamPlayerList, squad);

    Progress::LoadSuddenDeathTournament();
    EXPECT_EQ(hub().suddenDeathMatchNumber, 9);

    Progress::LoadtournamentStaticVariablesValue();
    EXPECT_EQ(DataHandler::tournamentPlayingTeams, table(10));
    EXPECT_EQ(hub().tournamentMatchNumber, 8);

    Progress::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(hub().wcPlayingTeams, table(16));
    EXPECT_EQ(hub().wcKOTeams, table(8));
    EXPECT_EQ(hub().wcSFTeams, table(4));
    EXPECT_EQ(hub().wcFinalTeams, table(0));
    EXPECT_EQ(hub().wcMatchNumber, 3);
    EXPECT_EQ(hub().wcknockoutMatch, 1);
    EXPECT_EQ(ControllerScript::winningTeam, "Brazil");
}

TEST_F(SavedRunsTest, AResetForgetsTheRunAndTakesTheEntryBack) {
    saveLeague();
    saveWorldCup();
    // Unlocked here so that the sudden death reset has an entry to take back.
    Progress::unlockKnockout();
    Preferences::setInt("SuddenDeathMatchNumber", 5);
    Progress::tournamentQuitAndResetStaticVariables();
    Progress::wcQuitAndResetStaticVariables();
    Progress::SuddenDeathQuitAndResetStaticVariables();

    restart();
    Progress::LoadtournamentStaticVariablesValue();
    Progress::wcLoadtournamentStaticVariablesValue();
    Progress::LoadSuddenDeathTournament();
    EXPECT_TRUE(DataHandler::tournamentPlayingTeams.empty());
    EXPECT_TRUE(hub().wcPlayingTeams.empty());
    EXPECT_EQ(hub().suddenDeathMatchNumber, 1);
    EXPECT_FALSE(Progress::isTournamentUnlock() || Progress::isWorldcupUnlocked() ||
                 Progress::isKnockoutUnlocked());
}

TEST_F(SavedRunsTest, ALeagueTableThatCannotBeWrittenKeepsTheMatchAndTheCoinsThatGoWithIt) {
    saveLeague(10, 3);
    // updateCoins sets the purse and does not add to it, so the 300 below is a new total.
    Progress::updateCoins(200);
    // A folder in the place of the staged table makes every write of it fail.
    const auto staged = dataFolder.path() / "playerInfo.dat.staged";
    std::filesystem::create_directory(staged);
    {
        // The match's changes are grouped until the closing brace. The table's write fails inside,
        // so neither the new match number nor the 300 coins may be kept.
        const Preferences::Transaction matchEnd;
        Progress::updateCoins(300);
        DataHandler::tournamentPlayingTeams.at(0).win = 2;
        hub().tournamentMatchNumber = 4;
        Progress::SavetournamentStaticVariablesValue();
    }
    restart();
    std::filesystem::remove(staged);
    Progress::LoadtournamentStaticVariablesValue();
    // The whole match is gone: number 3 and not 4, one win in the first row and not two, 200 coins
    // and not 300.
    EXPECT_EQ(hub().tournamentMatchNumber, 3);
    EXPECT_EQ(DataHandler::tournamentPlayingTeams, table(10));
    EXPECT_EQ(Progress::getCoins(), 200);
}

// A table that cannot take its place waits beside it, and the same run reads it from there. The saved
// preferences count on it, so the next start puts it in place, and its match cannot be paid for twice.
TEST_F(SavedRunsTest, ALeagueTableThatCannotTakeItsPlaceLandsWithItsMatchAndCoinsAtTheNextStart) {
    saveLeague(10, 1);
    Progress::updateCoins(200);
    const auto file = dataFolder.path() / "playerInfo.dat";
    std::filesystem::remove(file);
    // A folder with something in it cannot be replaced by a file, so the staged table is written
    // but cannot move to its place.
    std::filesystem::create_directories(file / "somebody's");
    {
        const Preferences::Transaction matchEnd;
        Progress::updateCoins(240);
        DataHandler::tournamentPlayingTeams.at(0).win = 2;
        hub().tournamentMatchNumber = 2;
        Progress::SavetournamentStaticVariablesValue();
    }
    EXPECT_TRUE(DataFolder::hasFailedToSave());
    const Teams played = DataHandler::tournamentPlayingTeams;
    // Loading in the same run must find the waiting table. The old place holds a folder and would
    // give no rows.
    Progress::LoadtournamentStaticVariablesValue();
    EXPECT_EQ(DataHandler::tournamentPlayingTeams, played);

    restart();
    Progress::LoadtournamentStaticVariablesValue();
    EXPECT_EQ(hub().tournamentMatchNumber, 2);
    EXPECT_EQ(DataHandler::tournamentPlayingTeams, played);
    EXPECT_EQ(Progress::getCoins(), 240);
    // The start moves the obstacle aside with its contents and does not delete it. Once the table
    // has landed, the note of staged files is gone too.
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() / "playerInfo.dat.damaged" / "somebody's"));
    EXPECT_FALSE(Preferences::has("stagedFiles"));
}

TEST_F(SavedRunsTest, ABrokenLeagueLoadsAsNoRunAndTheEntryStays) {
    // Ten teams give nine matches, numbered 0 to 8. At the two points that table gives for a win,
    // 18 is the highest total, so 19 is the first that cannot occur.
    const std::pair<const char*, std::function<void()>> faults[]{
        {"nine rows", [] { saveLeague(9); }},
        {"a tenth match", [] { saveLeague(10, 9); }},
        {"a negative match", [] { saveLeague(10, -1); }},
        {"no file", [&] { std::filesystem::remove(dataFolder.path() / "playerInfo.dat"); }},
        {"a damaged file", [&] { cutShort("playerInfo.dat"); }},
        {"a win count no league reaches", [] { saveLeagueRow(3, &tournamentTeam::win, INT_MAX); }},
        {"points no league reaches", [] { saveLeagueRow(9, &tournamentTeam::pointss, 19); }},
        {"a negative draw count", [] { saveLeagueRow(0, &tournamentTeam::draw, -1); }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault);
        // Writes a valid run before each fault, so that one case cannot pass because of the damage
        // left by the one before.
        saveLeague();
        cause();
        Progress::LoadtournamentStaticVariablesValue();
        EXPECT_TRUE(DataHandler::tournamentPlayingTeams.empty());
        EXPECT_EQ(hub().tournamentMatchNumber, 0);
        EXPECT_EQ(hub().tournamentSave, 0);
        // The run is lost but the entry is not, so the player can begin again without unlocking it
        // a second time.
        EXPECT_TRUE(Progress::isTournamentUnlock());
    }
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() / "playerInfo.dat.damaged"));
}

TEST_F(SavedRunsTest, ABrokenWorldCupLoadsAsNoRunAndTheEntryStays) {
    // The valid run stands at group match 3, so 4 is the first number refused, and three group
    // matches cannot give four wins. The half round is a readable table of 4 rows where 8 belong,
    // which discards the whole cup.
    const std::pair<const char*, std::function<void()>> faults[]{
        {"damaged groups", [&] { cutShort("wcTeamInfo.dat"); }},
        {"a fourth group match", [] { Preferences::setInt("wcMatchNumber", 4); }},
        {"a round after the final", [] { Preferences::setInt("wcKOMatchNumber", 4); }},
        {"a win count no cup reaches", [] { saveWorldCupRow(&tournamentTeam::win, 4); }},
        {"points no cup reaches", [] { saveWorldCupRow(&tournamentTeam::pointss, INT_MAX); }},
        {"half a round",
         [] {
             hub().wcKOTeams.resize(4);
             Progress::wcSavetournamentStaticVariablesValue();
         }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault);
        saveWorldCup();
        cause();
        Progress::wcLoadtournamentStaticVariablesValue();
        EXPECT_TRUE(hub().wcPlayingTeams.empty() && hub().wcKOTeams.empty());
        EXPECT_EQ(hub().wcMatchNumber + hub().wcknockoutMatch + hub().wctournamentSave, 0);
        EXPECT_TRUE(Progress::isWorldcupUnlocked());
    }
}

// A bracket file that cannot be read counts as an empty round, and the groups and later rounds
// still load. This differs from a readable bracket of the wrong length, which costs the entire
// cup.
TEST_F(SavedRunsTest, ADamagedBracketFileCostsOnlyItsOwnRound) {
    saveWorldCup();
    cutShort("wcSuper8TeamInfo.dat");
    restart();
    Progress::wcLoadtournamentStaticVariablesValue();
    EXPECT_EQ(hub().wcPlayingTeams, table(16));
    EXPECT_TRUE(hub().wcKOTeams.empty());
    EXPECT_EQ(hub().wcSFTeams, table(4));
}

TEST_F(SavedRunsTest, ABrokenKnockoutLoadsAsNoRun) {
    // Two opponents where a run has three. The load must also empty the hub, which still holds
    // both names from the save.
    saveKnockout({"RCK", "BUL"});
    Progress::LoadKnockoutStaticVariablesValue();
    EXPECT_TRUE(hub().knockoutPlayingTeams.empty());
    EXPECT_EQ(hub().knockoutMatchNumber, 0);

    // These lie just outside the range, as 9 is accepted in the restart test. Both read as the
    // first match.
    for (const int stored : {0, 10}) {
        Preferences::setInt("SuddenDeathMatchNumber", stored);
        Progress::LoadSuddenDeathTournament();
        EXPECT_EQ(hub().suddenDeathMatchNumber, 1);
    }
}

// Saves from before the tour had an entry of its own kept one entry for the tour and the cup together.
TEST_F(SavedRunsTest, AnOlderSavesSharedEntryStaysWithItsTourWhenTheCupIsReset) {
    // A tour is open if the shared entry was set or if a tour item is owned. In the third case the
    // number is the sole sign, so it has to be carried over to the tour before the cup's reset
    // locks the cup.
    const struct {
        const char* save;
        int sharedEntry;
        bool hasToured;
        bool isTourOpen;
    } saves[]{{"a tour under way", 1, true, true},
              {"a tour that a cup's reset had locked", 0, true, true},
              {"a cup's entry", 1, false, true},
              {"neither", 0, false, false}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.save);
        Preferences::eraseAll();
        // Written straight to the key, because the present unlock calls keep the two entries
        // apart.
        Preferences::setInt("WORLDCUP", save.sharedEntry);
        if (save.hasToured) Progress::unlockItem("America");
        Progress::wcResetWithoutSceneLoad();

        restart();
        EXPECT_EQ(Progress::isWorldTourUnlocked(), save.isTourOpen);
        EXPECT_FALSE(Progress::isWorldcupUnlocked());
    }

    // In a new save the cup's entry belongs to the cup alone and must not be taken for an older
    // shared one.
    Preferences::eraseAll();
    Progress::unlockWorldCup();
    EXPECT_FALSE(Progress::isWorldTourUnlocked());
}

} // namespace
} // namespace drovana
