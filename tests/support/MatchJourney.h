#pragma once

#include "support/FrontEndTest.h"

namespace drovana {

// The game with the steps through a match, for journeys that are about what follows its result. They shorten
// it with the clock's debug keys and the simulate button, and close the ads and offers on the way.
class MatchJourney : public FrontEndTest {
protected:
    using FrontEndTest::FrontEndTest;

    enum class Outcome {
        Win,
        SimulatedWin, // by the video of the round summary
        Loss,         // the player stands by until the computer leads
    };

    // From the versus screen through the shops, the match and the line-up to the mode's end screen.
    testing::AssertionResult playToEndScreen(Outcome outcome);

    // The same from the start of a match, as after a restart button.
    testing::AssertionResult finishMatch(Outcome outcome);

    // Runs the clock on to the end of the first round, and closes the offer on its summary.
    testing::AssertionResult skipToFirstSummary();

    // Stands by until the computer leads.
    testing::AssertionResult fallBehind();

    // Runs the clock on through the summaries to the squad line-up.
    testing::AssertionResult runOutTheClock();

    // Presses the button once a rewarded video is to be had, sits through that and closes it.
    testing::AssertionResult watchVideo(std::string_view button);
    using FrontEndTest::watchVideo;

private:
    // Skips shows, closes interruptions and takes throw-ins until the condition holds.
    testing::AssertionResult standBy(const std::function<bool()>& condition);
    testing::AssertionResult reachPlay();
    void hurryClock();
    void strike(Key key);
};

} // namespace drovana
