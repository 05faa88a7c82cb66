#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "modes/worldcup/WorldCup.h"

namespace drovana {

class Label;
class Picture;
class StandingsTable;

// The four groups of the world cup and the player's three matches in the first of them. Every entry into the
// cup comes through this screen, which draws the groups of a new run.
class wcGroupStage final : public Component {
public:
    // One of the player's group matches.
    struct Fixture {
        Ref<Picture> flag;
        Ref<Label> name;
        Ref<Node> playedMark;
        Ref<Node> nextMark;
    };

    // The winners and the runners-up of groups A to D, as the tables stand.
    static inline std::string a1, b1, c1, d1;
    static inline std::string a2, b2, c2, d2;
    static inline const PerRun perRun{a1, b1, c1, d1, a2, b2, c2, d2};

    Ref<Label> resetCounter;
    Ref<Label> matchTitleLabel;
    Ref<Label> group;
    Ref<StandingsTable> gA, gB, gC, gD;
    std::array<Ref<Node>, worldcup::kGroupCount> tabMarks;
    std::array<Fixture, worldcup::kGroupSize - 1> fixtures;

    // One of these shows, to say where the player stands.
    Ref<Node> playingNote;
    Ref<Node> qualifiedNote;
    Ref<Node> eliminatedNote;

    // Sets a1 to d2 from the hub's rows.
    static void findQualifiers();

    void groupA() { showGroup(0); }
    void groupB() { showGroup(1); }
    void groupC() { showGroup(2); }
    void groupD() { showGroup(3); }

    void nextButtonClicked();
    void backButtonClicked();

    // Takes two taps.
    void resetWorldCup();
    void resetWorldCupAllSettings();

private:
    void onCreate() override;

    void teamLineUp();
    void loadtournamentTeams();
    void tournamentRandomTeamSelection();
    void showGroup(int index);
    void showFixtures();
    void leaveAndReset();

    int resetCount = 0;
    std::vector<std::string> wcTeamArray; // the sixteen names by slot
};

} // namespace drovana
