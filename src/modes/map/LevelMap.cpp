/*
 * Walks a token along the level markers and keeps the stars won on each. On creation the stored
 * stars decide how many levels are open, and the other markers show their locks. A selected level
 * is reached one marker at a time, and LevelReached is raised only at the end.
 */
#include "modes/map/LevelMap.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr float kHopTime = 0.22F; // seconds from one marker to the next

std::string starsKey(int number) {
    return "LevelMapStars_" + toText(number);
}

} // namespace

void LevelMap::completeLevel(int number, int stars) {
    Preferences::saveInt(starsKey(number), std::max(stars, Preferences::getInt(starsKey(number))));
}

void LevelMap::onCreate() {
    while (Preferences::getInt(starsKey(openLevels)) > 0) ++openLevels;
    // With stars on levels 1 to 3 the count stops at 4. The clamp holds it at the last marker once
    // that has stars too, and needs at least one marker.
    tokenLevel = openLevels = std::clamp(openLevels, 1, static_cast<int>(markers.size()));
    token->local.position = placeOf(tokenLevel);
    for (int number = 1; number <= std::ssize(markers); ++number)
        markers[number - 1]->findNamed("Lock")->setActive(!isOpen(number));
}

void LevelMap::selectLevel(int number) {
    if (!isOpen(number)) return;
    LevelSelected.raise(number);
    if (!isConfirmationEnabled) goToLevel(number);
}

void LevelMap::goToLevel(int number) {
    if (!isOpen(number)) return;
    // Only one routine may move the token. tokenLevel already names the marker it was heading for,
    // so the new walk counts from there.
    stopRoutines();
    run(hopTo(number));
}

Routine LevelMap::hopTo(int number) {
    while (tokenLevel != number) {
        tokenLevel += tokenLevel < number ? 1 : -1;
        stopTweens(*token);
        moveTo(*token, placeOf(tokenLevel), {.duration = kHopTime, .ease = Ease::InOutSine});
        co_await seconds(kHopTime);
    }
    LevelReached.raise(number);
}

} // namespace drovana
