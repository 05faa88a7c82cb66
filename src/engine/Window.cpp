/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into reports to Input. The
 * handles are built in the order video system, window, context, and released in reverse. Each poll
 * drains the event queue, then passes on the current size. Mouse and fingers both arrive as
 * touches in pixels, though SDL gives them in different units.
 */
#include "engine/Window.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/Fatal.h"

namespace drovana {
namespace {

// Gives the mouse a finger number of its own among the touches.
constexpr int kMouseFinger = -1;
const ivec2 kSmallestSize{480, 270};

class VideoSystem {
public:
    VideoSystem() {
        // Stops SDL from also sending a touch as mouse events, which would report one finger
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Lets the click that brings the window to the front count as a press too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw SetupError("there is no display to open a window on");
    }
    // A copy's destructor would quit the video subsystem a second time for a single start.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

[[noreturn]] void failForLackOfGl() {
    throw SetupError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

SDL_Window* openWindow(const Window::Options& options) {
    // The attributes have to be set before the window is created, because SDL chooses its pixel
    // format then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This mode keeps the desktop's resolution, so the drawn size can differ from options.size.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window) failForLackOfGl();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

Touch::Phase phaseOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN: return Touch::Phase::Down;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP: return Touch::Phase::Up;
        // Covers both mouse and finger motion.
        default: return Touch::Phase::Move;
    }
}

} // namespace

// Member order matters: the context must go before its window, and the window before the video
// system.
struct Window::Handles {
    explicit Handles(const Options& options)
        : window(openWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        // The window and video system are already complete members here, so the throw releases
        // them.
        if (!context) failForLackOfGl();
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
};

Window::Window(const Options& options) : handles(std::make_unique<Handles>(options)) {
    // Makes present wait for the display's refresh. It acts on the current context, so the handles
    // must exist first.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

ivec2 Window::size() const {
    ivec2 pixels;
    SDL_GL_GetDrawableSize(handles->window.get(), &pixels.x, &pixels.y);
    // Never below 1 by 1, so callers can divide by either side.
    return glm::max(pixels, ivec2(1));
}

void Window::pollEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input);
    // Sent after every poll, so no resize event needs handling.
    input.resize(size());
}

void Window::present() {
    SDL_GL_SwapWindow(handles->window.get());
}

void Window::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event, input); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name the key's position, whatever the keyboard layout. Keys without a
            // match are reported as Other, and the repeats of a held key are passed on too.
            input.report(keyNamed(SDL_GetScancodeName(event.key.keysym.scancode)).value_or(Key::Other),
                         event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Otherwise releasing another button would lift the finger that the left one holds
            // down.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.report({kMouseFinger, phaseOf(event), toPixels(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Sent with no button held as well, so a Move can arrive without a Down before it.
            input.report({kMouseFinger, phaseOf(event), toPixels(event.motion.x, event.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window: (0.5, 0.25) in 1280 by 720
            // pixels is (640, 180).
            input.report({static_cast<int>(event.tfinger.fingerId), phaseOf(event),
                          vec2(event.tfinger.x, event.tfinger.y) * vec2(size())});
            break;
        default: break;
    }
}

void Window::handleWindowChange(int change, Input& input) {
    switch (change) {
        // Releases that happen while another window has the focus may not arrive here, which would
        // leave keys held.
        case SDL_WINDOWEVENT_FOCUS_LOST: input.releaseAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
        default: break;
    }
}

// The mouse moves in window units, of which a dense display has fewer than it has pixels.
vec2 Window::toPixels(int x, int y) const {
    ivec2 units;
    SDL_GetWindowSize(handles->window.get(), &units.x, &units.y);
    // With 640 by 360 units and 1280 by 720 pixels, (100, 50) becomes (200, 100). The lower bound
    // of 1 avoids a division by zero.
    return vec2(x, y) * vec2(size()) / vec2(glm::max(units, ivec2(1)));
}

} // namespace drovana
