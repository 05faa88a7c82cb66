/*
 * Sets up OpenGL ES through EGL with no window surface and draws into a framebuffer object
 * instead. The context is made current on the constructing thread, and OpenGL calls there depend
 * on it until destruction. capture() copies the framebuffer into an Image.
 */
#include "engine/render/OffscreenContext.h"

#include <array>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/gl/Framebuffer.h"
#include "platform/Fatal.h"

namespace drovana {
namespace {

// The display stays initialised: EGL shares it across the process, and its driver is slow to load.
class SurfacelessContext {
public:
    SurfacelessContext()
        : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        // A failed initialisation or API binding leaves `context` at its initial value, so those
        // failures are reported here too.
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw SetupError("OpenGL ES 3.0 is not available for drawing offscreen");
        }
    }
    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;
    ~SurfacelessContext() {
        // Released first, because EGL puts off destroying a context that is still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

} // namespace

struct OffscreenContext::Parts {
    explicit Parts(ivec2 size) : framebuffer(size) {}

    // Must stay ahead of the framebuffer: members are built in this order and destroyed in
    // reverse, so the framebuffer has a current context at both ends.
    SurfacelessContext context;
    gl::Framebuffer framebuffer;
};

OffscreenContext::OffscreenContext(ivec2 size) : parts(std::make_unique<Parts>(size)) {}

// Defined here, where Parts is complete, as unique_ptr needs to delete it.
OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::finish() const {
    glFinish();
}

Image OffscreenContext::capture() const {
    const ivec2 size = parts->framebuffer.size();
    Image image{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    parts->framebuffer.bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first, but an Image starts at the top.
    image.flipRows();
    // Blending can leave other alpha values behind, which would make the saved picture
    // see-through.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

} // namespace drovana
