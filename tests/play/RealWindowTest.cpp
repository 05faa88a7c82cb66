#include <csignal>
#include <fstream>

#include "core/SceneNames.h"
#include "drive/Process.h"
#include "drive/RealWindow.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

// No ad is to come between the two copies of the game at different moments.
constexpr const char* kPreferences = R"({"FirstMatch": 1, "TrainingCompleted": 1, "ADS_KEY": 0})";

// The real program on a display of its own, without a sound device. The fixture's copy of the game goes the
// same way one step ahead, and tells where the buttons are.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        std::ofstream(dataFolder.path() / "preferences.json") << kPreferences;
        driver.restart();
        ASSERT_TRUE(display.isReady());
        game.emplace(display, kPreferences, "nonesuch");
    }

    testing::AssertionResult click(const std::string& action) {
        return testing::AssertionResult(game->click(driver, action)) << game->process.errors();
    }

    VirtualDisplay display;
    std::optional<RealGame> game;
};

TEST_F(RealWindow, ThePointerPlaysFromConsentIntoAMatchAndASignalEndsItCleanly) {
    for (const char* action : {"acceptConsent", "onPlay", "beginButtonClicked", "OpenQuickGame",
                               "startMatchButtonClicked", "next", "next", "next", "onPause"}) {
        ASSERT_TRUE(click(action)) << action;
    }
    EXPECT_TRUE(game->logs("Presented the first picture"));
    EXPECT_TRUE(game->logs(std::string("Loading the scene ") + scenes::kArena));
    EXPECT_TRUE(waitFor([this] { return game->logs("Opening the screen Menu_Pause"); }));

    game->process.send(SIGTERM);
    EXPECT_EQ(game->process.wait(), 0) << game->process.errors();

    Process reader("drovana-drive --data-dir " + game->dataFolder.path().string(), "pref GoogleAppTracking");
    reader.wait();
    EXPECT_EQ(reader.output(), "{\"value\":1}\n");
}

} // namespace
} // namespace drovana
