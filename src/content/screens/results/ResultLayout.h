#pragma once

#include <string>

#include "content/kit/Builder.h"

namespace drovana {

class EndScreen;
class MatchEndScreen;

// The words on the ribbon.
struct Verdict {
    const char* word;
    Color color;
    bool isFestive = false;
};

// Both are empty so far.
struct ResultPage {
    Builder summary; // a column
    Builder buttons; // a row
};

// Builds what every end screen has: the verdict, the reward and the OK button, wired to `screen`.
// `rewardTitle` heads the coins that the page pays.
ResultPage buildResultPage(Builder ui, EndScreen& screen, std::string occasion, Verdict verdict, Action ok,
                           std::string rewardTitle = "Match reward");

// Adds a card with a team's flag, name and points to a row.
void buildTeamCard(Builder row, bool isWinner, Ref<Picture>& flag, Ref<Label>& name, Ref<Label>& points);

// The places that an end screen fills in itself.
struct ResultLayout {
    Builder buttons; // a row, empty so far; the main button comes last
    Builder versus;  // the text between the two teams
    Builder note;    // a hidden line of text under them
};

// Builds the verdict on the last match, the reward, the score and the OK button, and wires them to `screen`.
// The occasion is a short line above the verdict.
ResultLayout buildResultLayout(Builder ui, MatchEndScreen& screen, std::string occasion);

// Two teams and a final score, for an end screen's sample state.
void setSampleResult(int own, int opponent);

} // namespace drovana
