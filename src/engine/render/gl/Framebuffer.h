#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Object.h"

namespace drovana::gl {

// A target with colour and depth that is not the screen.
class Framebuffer {
public:
    // Leaves it bound. Throws SetupError.
    explicit Framebuffer(ivec2 size, int samples = 0);

    ivec2 size() const { return extent; }
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id()); }
    GLuint id() const { return object.id(); }

    // Copies the colour to a target of the same size, and leaves that bound.
    void copyTo(GLuint target) const;

private:
    ivec2 extent;
    Renderbuffer color;
    Renderbuffer depth;
    FramebufferObject object;
};

} // namespace drovana::gl
