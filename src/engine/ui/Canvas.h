#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// From bottom to top. Within a layer, the canvas that was opened later lies on top.
enum class Layer { Backdrop, Hud, Screen, Header, Dialog, Overlay, Ad };

// The root of a tree of widgets. Its own widget is laid out on the whole screen.
class Canvas : public Component {
public:
    explicit Canvas(Layer layer = Layer::Screen) : layer(layer) {}

    Layer layer;
    bool opaque = false; // it paints every pixel, so nothing under it is drawn or touched

private:
    void onCreate() override;
};

} // namespace drovana
