#pragma once

#include <span>
#include <vector>

#include "core/tournamentTeam.h"
#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;

// Shows the rows of a league or of a world-cup group.
class StandingsTable final : public Component {
public:
    struct Row {
        Ref<Node> whole;
        Ref<Node> ownMark; // shows on the player's team
        Ref<Picture> flag;
        Ref<Label> name;
        Ref<Label> played;
        Ref<Label> wins;
        Ref<Label> draws;
        Ref<Label> losses;
        Ref<Label> points;
    };

    std::vector<Row> rows; // from the top

    // In the order given. Rows that are left over are hidden.
    void show(std::span<const tournamentTeam> teams) const;
};

} // namespace drovana
