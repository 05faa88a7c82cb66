/*
 * Turns the driver's stepping into test assertions. Each wait runs through eventually, which steps
 * the game until a condition holds or time runs out, and then lists the screens, buttons and texts
 * of that moment. The conditions also ask for settled objects, not just for a name that has
 * appeared.
 */
#include "support/GameTest.h"

#include <algorithm>

namespace drovana {

testing::AssertionResult GameTest::press(std::string_view actionNameOrLabel) {
    // A button that is still popping in or sliding could leave the finger behind.
    Rect lastSeen;
    // Each look swaps the new rectangle in and gets the previous one back. The button counts as
    // still once its present centre lies within its previous rectangle. A look without the button
    // stores a default rectangle, so the comparison starts over.
    auto found = eventually([&] {
        const auto button = driver.findButton(actionNameOrLabel);
        const Rect before = std::exchange(lastSeen, button ? button->rect : Rect{});
        return button && before.contains(lastSeen.centre());
    });
    if (!found) return found << "\nwanted the button " << actionNameOrLabel;
    return testing::AssertionResult(driver.tap(actionNameOrLabel));
}

testing::AssertionResult GameTest::reaches(std::string_view screen) {
    // Nothing starts while a full-screen ad suspends the world.
    const World& world = World::current();
    return eventually(
        [&] { return driver.isOpen(screen) && (world.isSuspended() || !world.hasPendingStarts()); });
}

// The name alone is not enough: objects whose start is still pending would not be ready for the
// test's next step.
testing::AssertionResult GameTest::reachesScene(std::string_view scene) {
    return eventually([&] { return sceneName() == scene && !World::current().hasPendingStarts(); });
}

testing::AssertionResult GameTest::shows(std::string_view partOfAText) {
    return eventually([&] { return isShowing(partOfAText); });
}

// The report is put together only after the wait has failed, so it describes the last moment and
// not the first.
testing::AssertionResult GameTest::eventually(const std::function<bool()>& condition, float realSeconds) {
    if (driver.stepUntil(condition, realSeconds)) return testing::AssertionSuccess();

    auto failure = testing::AssertionFailure() << "time ran out in " << sceneName() << "\nscreens:";
    for (const std::string& screen : driver.screens()) failure << " " << screen;
    failure << "\nbuttons:";
    for (const auto& button : driver.buttons()) failure << " " << button.action << " (" << button.name << ")";
    failure << "\ntexts:";
    for (const auto& text : driver.texts()) failure << " [" << text.text << "]";
    return failure;
}

// The match is case-sensitive and may lie anywhere in a text. An empty part matches as soon as
// there is one text at all.
bool GameTest::isShowing(std::string_view partOfAText) const {
    const auto contains = [&](const auto& text) { return text.text.find(partOfAText) != std::string::npos; };
    return std::ranges::any_of(driver.texts(), contains);
}

} // namespace drovana
