/*
 * Enters the arena and checks what a match puts on the screen: whether its parts fit, how the
 * countdown runs, when the stick takes input and what the banner says. The scene opens with a
 * show, so tests about play call startPlay first, while those about the ready screen let it run.
 */
#include <gmock/gmock.h>

#include "core/ControllerScript.h"
#include "core/SceneNames.h"
#include "engine/ui/Label.h"
#include "match/CutManager.h"
#include "match/InGameState.h"
#include "match/Tags.h"
#include "match/hud/HudManager.h"
#include "platform/Haptics.h"
#include "support/HubTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

class MatchHudTest : public HubTest {
protected:
    MatchHudTest() {
        ControllerScript::team2Name = "Argentina";
        driver.enterScene(scenes::kArena);
    }

    // Starts the game and ends the show directly, without waiting for the countdown. The step lets
    // the scene react before a test looks at it.
    void startPlay() {
        CutManager::instance->inGame->startGame();
        CutManager::instance->changeState(CutManager::CutState::OFF);
        driver.step();
    }
};

TEST_F(MatchHudTest, EverythingFitsAtOnce) {
    startPlay();
    HudManager& hud = *HudManager::instance;
    for (const Ref<Node> part :
         {hud.shootButton, hud.dunkButton, hud.passButton, hud.playersprintBar, hud.extraTime})
        part->setActive(true);
    hud.blockButton->setActive(false);
    // Long texts strain the layout: three digits for each score and five characters for the clock.
    hud.team1goal->text = hud.team2goal->text = "108";
    hud.extraTime->child(0).get<Label>()->text = "10.00";
    EXPECT_EQ(layoutFaults(hud.node()), "");

    const CutManager& shows = *CutManager::instance;
    // Parts stay on from one round to the next, so later ones are checked with the earlier ones
    // still active.
    for (const Ref<Node> part : {shows.joyStick, shows.CutHud, shows.readyMenu}) {
        part->setActive(true);
        driver.step(30);
        EXPECT_EQ(layoutFaults(part->root()), "");
    }
}

TEST_F(MatchHudTest, TheReadyScreenCountsDownToTheTipOffWithATapAtEachBeat) {
    std::vector<Haptics::Pulse> pulses;
    Haptics::current().setMotor([&](Haptics::Pulse pulse) { pulses.push_back(pulse); });
    const CutManager& shows = *CutManager::instance;
    ASSERT_TRUE(eventually([&] { return shows.readyMenu->isActive(); }));

    // Drops pulses from before the ready screen was seen, so that the three expected below belong
    // to the countdown.
    pulses.clear();
    std::vector<std::string> beats;
    ASSERT_TRUE(eventually([&] {
        for (const char* beat : {"Tip-off in 3", "Tip-off in 2", "Tip-off in 1"}) {
            // A text stays up over many polls and is noted only when it differs from the last one
            // noted. "Tip-off in 3" seen ten times gives one entry, while a beat that came back
            // later would be added and break the expected order.
            if (isShowing(beat) && (beats.empty() || beats.back() != beat)) beats.emplace_back(beat);
        }
        return !shows.readyMenu->isActive();
    }));
    EXPECT_THAT(beats, testing::ElementsAre("Tip-off in 3", "Tip-off in 2", "Tip-off in 1"));
    EXPECT_EQ(pulses, decltype(pulses)(3, Haptics::pulseOf(Haptics::Kind::LightImpact)));
}

TEST_F(MatchHudTest, AShowHidesTheStickButNotTheTagThatMarksAMatch) {
    // startPlay has not been called yet, so the opening show still holds the stick back.
    EXPECT_FALSE(driver.stick({1, 0}));
    EXPECT_TRUE(findWithTag(tags::kJoystick));

    startPlay();
    ASSERT_TRUE(driver.stick({1, 0}));
    driver.step();
    EXPECT_EQ(Input::axes(), vec2(1, 0));
}

TEST_F(MatchHudTest, TheBannerShowsCaptionsAndNeverTheScoreLine) {
    startPlay();
    // No one has scored yet, so a banner that carried the score would read exactly this.
    EXPECT_FALSE(isShowing("0 - 0"));
    HudManager::instance->caption = "EPIC";
    driver.step();
    EXPECT_TRUE(isShowing("EPIC"));
}

} // namespace
} // namespace drovana
