#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "platform/Current.h"

namespace drovana {

class Canvas;
class Fingers;
class Fonts;

// The open canvases and the fingers on them. It keeps working while the world is suspended.
class Interface : public Current<Interface> {
public:
    Interface();
    ~Interface();

    // Runs the handlers of the controls that this tick's touches reach.
    void tick();

    void add(Canvas& canvas);

    // Puts an open canvas above the others of its layer, as if it had opened last.
    void raise(Canvas& canvas);

    // The running canvases, from bottom to top.
    std::vector<Canvas*> canvases() const;

    // The same, from the topmost opaque one upwards.
    std::vector<Canvas*> uncoveredCanvases() const;

    // Nothing of the 3D scene shows.
    bool coversScene() const;

private:
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Fingers> fingers;
    std::vector<Ref<Canvas>> opened; // the earliest first
};

} // namespace drovana
