#pragma once

#include "core/ControllerScript.h"
#include "menus/home/MainMenuListener.h"

namespace drovana {

class Picture;
class Slider;
class StandingsTable;

// The club league's table. It loads the saved league or draws a new one, and picks the next opponent.
class TournamentLevelsMenuManager final : public MainMenuListener {
public:
    Ref<Label> matchTitleLabel;
    Ref<Slider> seasonProgress;
    Ref<StandingsTable> tournamentTeamsRankingArray;
    Ref<Picture> opponentFlag;
    Ref<Label> opponentName;

    // Loads the saved league, or draws one when there is none.
    static void loadtournamentTeams();

    // Fills the empty table with the player's team and nine clubs.
    static void tournamentRandomTeamSelection();
    static ControllerScript::Names reshuffle(ControllerScript::Names names);

    void nextButtonClicked();
    void backButtonClicked();

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace drovana
