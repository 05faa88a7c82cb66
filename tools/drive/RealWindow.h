#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "drive/Driver.h"
#include "drive/Process.h"
#include "drive/TempFolder.h"

namespace drovana {

// Waits in real time, as for another program.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds patience = std::chrono::seconds(60));

// An X display of its own, on which the real program runs as a player starts it.
class VirtualDisplay {
public:
    VirtualDisplay();

    bool isReady() const { return !environment.empty(); }

    // To put before a command that is to show on this display, e.g. "env DISPLAY=:3 ".
    std::string environment;

    // To put before the game's own command: the display, and the libraries that a sanitizer build loads into
    // the game ahead of its own.
    std::string gameEnvironment() const;

private:
    Process server{"Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset"};
};

// The real program in a window, with a verbose log, which tells what it pressed and showed. It starts from a
// data folder of its own that holds only the given preferences, as JSON.
class RealGame {
public:
    // `audioDriver` is SDL's name of the sound device: "dummy" mixes and plays nothing, an unknown name
    // leaves the game without sound.
    RealGame(const VirtualDisplay& display, const std::string& preferences, const std::string& audioDriver);

    bool logs(const std::string& line, std::size_t from = 0) const;

    // Presses the button that runs `action` with the real pointer, where `mirror`, a copy of the game driven
    // in-process one step ahead, shows it to be. False when it never showed or never took the press.
    bool click(Driver& mirror, const std::string& action);

    const TempFolder dataFolder;
    Process process;

private:
    std::string command(const std::string& preferences, const std::string& audioDriver) const;

    std::string environment;
};

} // namespace drovana
