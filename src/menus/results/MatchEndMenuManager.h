#pragma once

#include "menus/results/MatchEndScreen.h"

namespace drovana {

// The end of a quick, story or world-tour match. A draw counts as a win, which pays and opens the next level
// or country.
class MatchEndMenuManager final : public MatchEndScreen {
public:
    static void restartButtonClicked() { playAgain(); }
    static void QuitMatchButtonClicked() { leaveFor(MenuManager::MenuState::MAIN_MENU); }
    // A story goes on from its list of stories, every other match from the main menu.
    static void PlayButtonClicked();

private:
    void settle(MatchResult result) override;
};

} // namespace drovana
