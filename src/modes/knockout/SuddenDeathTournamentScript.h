#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace drovana {

class Label;
class Picture;

// The knockout ladder: eight American teams in a row, where one defeat ends the run. It leads to the next
// match, or to a reset once the run is won or lost.
class SuddenDeathTournamentScript final : public Component {
public:
    // 1 while the run is unbroken.
    static constexpr const char* kUnbrokenKey = "isSuddenMatchWinner";

    // One of each for every match, the first match first.
    std::vector<Ref<Picture>> flags;
    std::vector<Ref<Label>> names;
    std::vector<Ref<Node>> locked; // covers a team that has not been reached
    std::vector<Ref<Node>> current;
    std::vector<Ref<Node>> beaten;
    std::vector<Ref<Node>> lostTo;

    Ref<Label> message;
    Ref<Label> totalKOTeamsLabel;
    Ref<Node> playButton;
    Ref<Node> resetButton; // takes its place when the run is over

    void backButtonClicked();
    void nextButtonClicked();
    void AlertDialogConfirmButtonClicked();
    static void restartSuddenDeathTournament();

private:
    void onCreate() override;

    void showStep(int slot);
    void showStateOfRun();
};

} // namespace drovana
