#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// Gives its widget's children all the length they need along one axis, and shows a part of it that a finger
// can drag. Lengths are in units.
class ScrollView : public Component {
public:
    enum Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Vertical) : axis(axis) {}

    const Axis axis;

    float position() const { return scrolled; }

    // How much of the content did not fit when it was last laid out.
    float range() const { return hidden; }

    void scrollBy(float distance);

    // Brings a descendant as near to the middle as it can come.
    void reveal(Node& item);

private:
    friend class Layout;

    float scrolled = 0;
    float hidden = 0;
    Ref<Node> itemToReveal;
};

} // namespace drovana
