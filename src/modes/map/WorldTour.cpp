#include "modes/map/WorldTour.h"

#include <algorithm>

#include "core/BasketBallConstants.h"
#include "engine/text/Format.h"
#include "platform/Preferences.h"

namespace drovana::worldtour {
namespace {

std::string keyOf(std::string_view continent, int country) {
    return std::string(continent) + "_" + toText(country);
}

} // namespace

int indexOf(std::string_view continent) {
    const auto* found = std::ranges::find(kContinents, continent);
    return found == kContinents.end() ? -1 : static_cast<int>(found - kContinents.begin());
}

bool isOpen(std::string_view continent) {
    return BasketBallConstants::isItemUnlocked(continent);
}

bool isOpen(std::string_view continent, int country) {
    return BasketBallConstants::isItemUnlocked(keyOf(continent, country));
}

void open(std::string_view continent) {
    const Preferences::Transaction transaction;
    BasketBallConstants::unlockItem(continent);
    open(continent, 0);
}

void open(std::string_view continent, int country) {
    BasketBallConstants::unlockItem(keyOf(continent, country));
}

} // namespace drovana::worldtour
