#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "core/SceneNames.h"
#include "drive/Process.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

using namespace std::chrono_literals;

// No ad is to come between the two copies of the game at different moments.
constexpr const char* kPreferences = R"({"FirstMatch": 1, "TrainingCompleted": 1, "ADS_KEY": 0})";

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds patience = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The real program on a display of its own. The fixture's copy of the game goes the same way one step ahead,
// and tells where the buttons are.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        for (const TempFolder* folder : {&dataFolder, &realDataFolder}) {
            std::ofstream(folder->path() / "preferences.json") << kPreferences;
        }
        driver.restart();

        ASSERT_TRUE(waitFor([this] { return display.output().ends_with('\n'); })) << display.errors();
        onDisplay = fmt::format("env DISPLAY=:{} SDL_AUDIODRIVER=nonesuch ", std::stoi(display.output()));
        game.emplace(onDisplay + "drovana --verbose --data-dir " + realDataFolder.path().string());
    }

    bool logs(const std::string& line, std::size_t from = 0) const {
        return game->errors().find(line, from) != std::string::npos;
    }

    testing::AssertionResult click(const std::string& action) {
        if (auto found =
                eventually([&] { return !World::current().hasPendingStarts() && driver.findButton(action); });
            !found)
            return found;
        driver.step(Time::kTicksPerSecond); // whatever pops in has come to rest
        const ivec2 place = driver.findButton(action).value().rect.centre();
        driver.tap(action);

        const std::size_t seen = game->errors().size();
        const bool pressed = waitFor([&] {
            Process(onDisplay + fmt::format("xdotool mousemove {} {} click 1", place.x, place.y)).wait();
            return waitFor([&] { return logs("Pressed " + action, seen); }, 3s);
        });
        return testing::AssertionResult(pressed) << game->errors();
    }

    Process display{"Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset"};
    TempFolder realDataFolder;
    std::string onDisplay;
    std::optional<Process> game;
};

TEST_F(RealWindow, ThePointerPlaysFromConsentIntoAMatchAndASignalEndsItCleanly) {
    for (const char* action : {"acceptConsent", "onPlay", "beginButtonClicked", "OpenQuickGame",
                               "startMatchButtonClicked", "next", "next", "next", "onPause"}) {
        ASSERT_TRUE(click(action)) << action;
    }
    EXPECT_TRUE(logs("Presented the first picture"));
    EXPECT_TRUE(logs(std::string("Loading the scene ") + scenes::kArena));
    EXPECT_TRUE(waitFor([this] { return logs("Opening the screen Menu_Pause"); }));

    game->send(SIGTERM);
    EXPECT_EQ(game->wait(), 0) << game->errors();

    Process reader("drovana-drive --data-dir " + realDataFolder.path().string(), "pref GoogleAppTracking");
    reader.wait();
    EXPECT_EQ(reader.output(), "{\"value\":1}\n");
}

} // namespace
} // namespace drovana
