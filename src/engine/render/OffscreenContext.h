#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace drovana {

// An OpenGL ES context that needs no display, with a framebuffer of its own. Both are current for as long
// as it lives; make a Renderer after it and destroy that first.
class OffscreenContext {
public:
    // Throws SetupError.
    explicit OffscreenContext(ivec2 size);
    ~OffscreenContext();

    // Waits until all that was asked for has been drawn.
    void finish() const;

    // What has been drawn, opaque.
    Image capture() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace drovana
