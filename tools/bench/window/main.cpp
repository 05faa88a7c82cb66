// An empty window with the game's OpenGL ES context, to show what the drawing stack itself costs in memory.
// It says "ready" once it has shown a second of pictures, and ends when it is closed or told to end.

#include <chrono>
#include <cstdio>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/Window.h"
#include "engine/input/Input.h"

int main() {
    using namespace drovana;
    constexpr int kPicturesUntilReady = 60;
    constexpr std::chrono::milliseconds kPictureInterval(16);

    Window window({.title = "Empty"});
    Input input(window.size());
    for (int picture = 1; !window.wasClosed(); ++picture) {
        window.pollEvents(input);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        if (picture == kPicturesUntilReady) {
            std::puts("ready");
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(kPictureInterval);
    }
}
