#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"

namespace drovana {

// Plays the real game through its own input path, with no window and with time that moves only when told.
class Driver {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path configFile;
        std::uint64_t seed = 1;
        ivec2 size{1280, 720};
    };

    // A button that a touch at the centre of `rect` would really press.
    struct ButtonView {
        std::string name;
        std::string action;
        std::string label;
        Rect rect; // pixels
    };

    struct TextView {
        std::string text;
        Rect rect; // pixels
    };

    explicit Driver(Options options);
    ~Driver();

    void step(int ticks = 1);

    // Steps until the condition holds, which is tested before each tick. False when the time runs out first.
    bool stepUntil(const std::function<bool()>& condition, float realSeconds = 30);

    void touch(const Touch& touch);
    void key(Key key, bool down);

    // Puts a finger on the on-screen stick, right and up positive; zero lifts it. False when no stick shows.
    bool stick(vec2 deflection);

    std::vector<ButtonView> buttons() const;
    std::vector<TextView> texts() const;

    // The open screens, from bottom to top.
    std::vector<std::string> screens() const;
    bool isOpen(std::string_view screen) const;

    // The topmost pressable button with this action, name or label.
    std::optional<ButtonView> findButton(std::string_view actionNameOrLabel) const;

    // Puts a finger down on that button and lifts it, a tick each. False when there is none.
    bool tap(std::string_view actionNameOrLabel);

    // Plays through consent and the splash to the start screen.
    void passStartUp();

    // Passes the start-up if need be, then loads the scene without going through any menu.
    void enterScene(std::string_view name);

    // Opens a screen in its home scene with its sample state. False when there is no such screen.
    bool open(std::string_view screen);

    void advanceClock(double seconds);
    void resize(ivec2 size);

    // Draws the current frame into a PNG file.
    void picture(const std::filesystem::path& file);

    // Ends the program as closing the window does, and starts it again on the same data folder.
    void restart();

private:
    struct Run;

    Options options;
    std::unique_ptr<Run> run;
};

} // namespace drovana
