#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/tournamentTeam.h"
#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;

// The bracket of the last eight. In every round neighbours meet: the player's place is the first, and the
// opponent's the second. A round is drawn when the bracket first opens after the round before it.
class wcKnockOutStage final : public Component {
public:
    struct Slot {
        Ref<Node> team; // hidden while the place is empty
        Ref<Node> ownMark;
        Ref<Picture> flag;
        Ref<Label> name;
        Ref<Node> beatenMark;
    };

    std::array<Slot, 8> qualifiers;
    std::array<Slot, 4> semiFinalist;
    std::array<Slot, 2> Finalist;
    Slot Winner;
    Ref<Node> nextBtn;

    void nextButtonClicked();
    void backBtn();

private:
    void onCreate() override;

    static void super8Selection();
    static void super4Selection();
    static void finalContender();

    // `survivors` is the next round, or empty while this one is still to be played.
    static void showRound(std::span<const Slot> slots, std::span<const tournamentTeam> teams,
                          std::span<const tournamentTeam> survivors);
};

} // namespace drovana
