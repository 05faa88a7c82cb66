/*
 * Turns the name of the parent marker into the number on its label, nudges it into place and
 * colours it while the lock is shown.
 */
#include "modes/map/MapLevelNo.h"

#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"

namespace drovana {
namespace {

constexpr std::string_view kMarkerPrefix = "Level";
constexpr Color kLockedColor = Color::hex(0x7E432A);

// Moves to the right that centre a number by eye.
constexpr float kTwoDigitShift = -0.1F;
constexpr float kOnesShift = 0.05F;

} // namespace

void MapLevelNo::onCreate() {
    // "Level12" gives 12, and a name without a number gives 0.
    const int number = parseInt(node().parent()->name.substr(kMarkerPrefix.size())).value_or(0);
    node().get<Label>()->text = toText(number);
    if (number > 9) node().local.position.x += kTwoDigitShift;
    // An 11 gets both shifts, -0.1 and 0.05, and so ends 0.05 to the left.
    if (number == 1 || number == 11) node().local.position.x += kOnesShift;
}

void MapLevelNo::onFrame() {
    if (node().parent()->findNamed("Lock")->isActive()) node().get<Label>()->color = kLockedColor;
}

} // namespace drovana
