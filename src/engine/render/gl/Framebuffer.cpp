/*
 * Creates an off-screen target from two renderbuffers and copies its colour elsewhere with a blit.
 * The constructor binds, attaches and then checks that the driver accepts the combination.
 */
#include "engine/render/gl/Framebuffer.h"

#include <fmt/core.h>

#include "platform/Fatal.h"

namespace drovana::gl {

Framebuffer::Framebuffer(ivec2 size, int samples) : extent(size) {
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    // Attaching acts on the bound framebuffer, so this comes first.
    bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw SetupError(fmt::format("a picture of {}x{} cannot be drawn", size.x, size.y));
    }
}

void Framebuffer::copyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // From a multisampled source, the blit also merges the samples of each pixel, which needs
    // rectangles of equal size.
    glBlitFramebuffer(0, 0, extent.x, extent.y, 0, 0, extent.x, extent.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace drovana::gl
