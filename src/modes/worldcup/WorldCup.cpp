/*
 * Reads the stage of the cup from the hub's match counters and opens the screens that follow from
 * it. It also holds one snapshot of the group rows and counters, taken before a match is booked,
 * which replayMatch puts back before it saves and reloads the arena.
 */
#include "modes/worldcup/WorldCup.h"

#include <optional>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scene.h"
#include "menus/MenuManager.h"
#include "menus/ScreenNames.h"
#include "menus/results/VictoryMenuListener.h"
#include "platform/Preferences.h"

namespace drovana::worldcup {
namespace {

struct Run {
    std::vector<tournamentTeam> groups;
    int matchNumber = 0;
    int knockoutMatch = 0;
};

std::optional<Run> runBeforeMatch;
const PerRun perRun{runBeforeMatch};

} // namespace

bool areGroupsOver() {
    return hub().wcMatchNumber == hub().wcTotalMatches;
}

bool isFinished() {
    return hub().wcknockoutMatch == kKnockoutRounds;
}

tournamentTeam& groupRival() {
    // Row 0 is the player's, so match 0 meets row 1. This holds only until the match is counted.
    return hub().wcPlayingTeams.at(hub().wcMatchNumber + 1);
}

void meet(const std::string& opponent) {
    ControllerScript::team2Name = hub().tournamentOppenentTeam = opponent;
    instantiate(hub().Menu_Versus);
}

bool isPrizePaid() {
    return Preferences::isSet(kPrizePaidKey);
}

void markPrizePaid() {
    Preferences::saveInt(kPrizePaidKey, 1);
}

void openEndScreen() {
    MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
    // A win hands markPrizePaid over to the award; a defeat opens the result dialog, which marks
    // the prize itself.
    if (ControllerScript::winningTeam == hub().mySelectedTeam) {
        VictoryMenuListener::award(markPrizePaid);
    } else {
        instantiate(screens::kWorldCupResult);
    }
}

void save() {
    BasketBallConstants::wcSavetournamentStaticVariablesValue();
}

void load() {
    BasketBallConstants::wcLoadtournamentStaticVariablesValue();
}

void rememberRunBeforeMatch() {
    runBeforeMatch = {hub().wcPlayingTeams, hub().wcMatchNumber, hub().wcknockoutMatch};
}

void replayMatch() {
    if (runBeforeMatch) {
        hub().wcPlayingTeams = std::move(runBeforeMatch->groups);
        hub().wcMatchNumber = runBeforeMatch->matchNumber;
        hub().wcknockoutMatch = runBeforeMatch->knockoutMatch;
        // The rows have been moved out, so the snapshot must not be used twice.
        runBeforeMatch.reset();
    }
    // Set before the save, which stores the winner along with the run.
    ControllerScript::winningTeam = hub().mySelectedTeam;
    save();
    ControllerScript::LoadGamePlayScene();
}

} // namespace drovana::worldcup
