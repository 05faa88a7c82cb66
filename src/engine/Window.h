#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

union SDL_Event;

namespace drovana {

class Input;

// The resizable window and its OpenGL ES 3.0 context, which is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        ivec2 size{1280, 720};
        bool fullscreen = false;
    };

    // Throws SetupError when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();

    // Pixels.
    ivec2 size() const;

    // Closed by the player, or by a signal to end.
    bool wasClosed() const { return closed; }
    bool isMinimised() const { return minimised; }

    // Hands what the fingers, the mouse and the keys have done to `input`.
    void pollEvents(Input& input);

    // Shows what has been drawn.
    void present();

private:
    struct Handles;

    void handle(const SDL_Event& event, Input& input);
    void handleWindowChange(int change, Input& input);
    vec2 toPixels(int x, int y) const;

    std::unique_ptr<Handles> handles;
    bool closed = false;
    bool minimised = false;
};

} // namespace drovana
