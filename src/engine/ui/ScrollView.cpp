/*
 * Keeps the scrolled distance between 0 and the hidden length, and holds an item to reveal until
 * Layout places the view.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace drovana {

void ScrollView::scrollBy(float distance) {
    scrolled = std::clamp(scrolled + distance, 0.0F, hidden);
}

void ScrollView::reveal(Node& item) {
    itemToReveal = item;
}

} // namespace drovana
