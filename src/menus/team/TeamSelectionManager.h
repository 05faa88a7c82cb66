#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

class Picture;

// A picker that steps both sides of a match through a list of teams with arrows. No screen leads to it.
class TeamSelectionManager final : public Component {
public:
    std::vector<std::string> arrayOfTeamLogo;
    Ref<Picture> team1Logo;
    Ref<Picture> team2Logo;

    // Side 1 is the own team and side 2 the opponent. Each skips the team that the other side holds.
    void selectNextTeam(int team);
    void selectPreviousTeam(int team);

    const std::vector<std::string>& getArrayOfTeams() const { return arrayOfTeamLogo; }

private:
    void onCreate() override;

    void step(int team, int direction);
    void showLogos();

    int indexOfTeam1 = 0;
    int indexOfTeam2 = 1;
};

} // namespace drovana
