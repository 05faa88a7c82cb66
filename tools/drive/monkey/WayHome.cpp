/*
 * Taps one button at a time until the survey shows an action that marks the main menu, or the
 * moves run out. Each move taps the button with the least doubt, which grows with its presses, so
 * a retreat that leads nowhere gives way to other buttons.
 */
#include "drive/monkey/WayHome.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "drive/Driver.h"

namespace drovana {
namespace {

constexpr int kMostMoves = 400;
constexpr int kTicksAfterMove = 12;
constexpr int kPressesBeforeDoubt = 3; // of a retreat, before any other button gets a turn

constexpr std::array kRetreatWords{"back",   "quit",  "endmatch", "onpause", "close",
                                   "cancel", "later", "exit",     "home",    "reset"};

bool isAtHome(const std::vector<SurveyedButton>& buttons) {
    return std::ranges::any_of(buttons, [](const SurveyedButton& button) {
        return button.action == "OpenQuickGame" || button.action == "beginButtonClicked";
    });
}

} // namespace

bool isRetreat(const SurveyedButton& button) {
    std::string action = button.action;
    // Taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(action, action.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kRetreatWords,
                               [&](const char* word) { return action.find(word) != std::string::npos; });
}

bool findWayHome(Driver& driver) {
    std::map<std::string, int> presses;
    for (int move = 0; move < kMostMoves; ++move) {
        const std::vector<SurveyedButton> buttons = driver.buttons();
        if (isAtHome(buttons)) return true;

        const std::vector<std::string> screens = driver.screens();
        const auto count = [&](const SurveyedButton& button) -> int& {
            // The front screen is part of the key, so an action shared by two screens is counted
            // separately on each.
            return presses[(screens.empty() ? "" : screens.front()) + button.action];
        };
        const auto doubt = [&](const SurveyedButton& button) {
            // An untried other button scores 3, so a retreat wins at 0, 1 or 2 presses; at 3 they
            // tie and the earlier in the list is tapped.
            return isRetreat(button) ? count(button) : (count(button) + 1) * kPressesBeforeDoubt;
        };
        if (const auto best = std::ranges::min_element(buttons, {}, doubt); best != buttons.end()) {
            ++count(*best);
            driver.tap(best->action);
        }
        driver.step(kTicksAfterMove);
    }
    return false;
}

} // namespace drovana
