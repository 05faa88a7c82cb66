/*
 * Keeps a number within its range and shows its share of that range through the filler and the
 * handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace drovana {

void Slider::setValue(float value) {
    // NaN would pass through the clamp.
    amount = std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
    // An empty range would divide by zero.
    const float share = highest > lowest ? (amount - lowest) / (highest - lowest) : 0;
    if (filler) filler->fill = share;
    if (handle) handle->anchor.x = share;
}

void Slider::setRange(float min, float max) {
    lowest = min;
    highest = std::max(min, max);
    setValue(amount);
}

} // namespace drovana
