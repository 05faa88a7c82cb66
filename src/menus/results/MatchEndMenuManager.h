#pragma once

#include "menus/results/MatchEndScreen.h"

namespace drovana {

// The end of a quick, story or world-tour match. A draw counts as a win, which pays and opens the next level
// or country.
class MatchEndMenuManager final : public MatchEndScreen {
public:
    static void restartButtonClicked() { playAgain(); }
    static void QuitMatchButtonClicked() { leaveFor(MenuManager::MenuState::MAIN_MENU); }
    static void PlayButtonClicked() { QuitMatchButtonClicked(); }

private:
    void settle(MatchResult result) override;
};

} // namespace drovana
