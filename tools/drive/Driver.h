#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/ui/Survey.h"

namespace drovana {

// Plays the real game through its own input path, with no window and with time that moves only when told.
class Driver {
public:
    struct Options {
        std::filesystem::path dataFolder;
        ConfigurationValues configuration;
        std::uint64_t seed = 1;
        ivec2 size{1280, 720};
    };

    explicit Driver(Options options);
    ~Driver();

    void step(int ticks = 1);

    // Since the program was last started.
    std::int64_t ticks() const;

    // Steps until the condition holds, which is tested before each tick. False when the time runs out first.
    bool stepUntil(const std::function<bool()>& condition, float realSeconds = 30);

    void touch(const Touch& touch);
    void key(Key key, bool down);

    // Puts a finger on the on-screen stick, right and up positive; zero lifts it. False when no stick shows.
    bool stick(vec2 deflection);

    // Those that a touch at their centre would really press.
    std::vector<SurveyedButton> buttons() const { return surveyButtons(); }
    std::vector<SurveyedText> texts() const { return surveyTexts(); }

    // The open screens, from bottom to top.
    std::vector<std::string> screens() const { return surveyScreens(); }
    bool isOpen(std::string_view screen) const;

    // The topmost pressable button with this action, name or label.
    std::optional<SurveyedButton> findButton(std::string_view actionNameOrLabel) const;

    // Puts a finger down on that button and lifts it, a tick each. False when there is none.
    bool tap(std::string_view actionNameOrLabel);

    // Plays through consent and the splash to the start screen.
    void passStartUp();

    // Passes the start-up if need be, then loads the scene without going through any menu.
    void enterScene(std::string_view name);

    // Loads a screen's home scene afresh and opens only that screen there, with its sample state. False when
    // there is no such screen.
    bool open(std::string_view screen);

    void resize(ivec2 size);

    // Draws the current frame into a PNG file. Throws std::runtime_error.
    void picture(const std::filesystem::path& file);

    // Ends the program as closing the window does, and starts it again on the same data folder.
    void restart(const std::function<void()>& whileClosed = {});

private:
    struct Run;

    Options options;
    std::unique_ptr<Run> run;
};

} // namespace drovana
