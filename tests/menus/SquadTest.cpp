/*
 * Tests the squad from its creation to its training, along with the upgrades that apply to the
 * whole team. Most tests save a made-up list of ten players, open the line-up screen on it, press
 * through the panels and compare what is then in storage. Slots 0 to 4 are the starters and 5 to 9
 * the bench; the starters' average becomes the Performance preference. Prices are paid from the
 * same coins that the rest of the game uses.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "core/BasketBallConstants.h"
#include "core/ControllerScript.h"
#include "core/PlayerListStorage.h"
#include "core/TeamManagementScript.h"
#include "engine/ui/Label.h"
#include "menus/ScreenNames.h"
#include "menus/squad/PlayerLineUpManager.h"
#include "menus/squad/Squad.h"
#include "menus/squad/TeamUpgradationMenu.h"
#include "platform/DataFolder.h"
#include "support/HubTest.h"
#include "support/LayoutFaults.h"

namespace drovana {
namespace {

using Players = std::vector<TeamManagement>;
using Progress = BasketBallConstants;

constexpr const char* kLineUp = "Menu_PlayerLineUp";

// Each player has the one value in all his skills.
Players playersWith(std::initializer_list<float> skills) {
    Players players;
    for (const float skill : skills) {
        // The size before the addition is the new player's place in the name tables, so lists of
        // equal skills come out as equal players and can be compared whole.
        const std::size_t i = players.size();
        players.emplace_back(ControllerScript::getNumberOfPlayers[i], ControllerScript::getArrayOfPlayers[i],
                             skill, skill, skill, skill);
    }
    return players;
}

class SquadTest : public HubTest {
protected:
    static Players stored() {
        // Emptied first, so that what is returned comes from storage and not from the list in
        // memory.
        hub().teamPlayerList.clear();
        PlayerListStorage::plistLoad();
        return hub().teamPlayerList;
    }

    // Saves before opening, because the screen takes its squad from storage. A failed ASSERT in
    // here ends this helper only, and the test that called it goes on.
    void openLineUp(const Players& players) {
        PlayerListStorage::plistSave(players);
        driver.open(kLineUp);
        ASSERT_TRUE(press("ResponseToTeamManager"));
    }

    // Of slot 5, to come on for slot 0.
    void openSkills(float aggression, float others) {
        // Slot 0 has 40, below the 50 that counts as fit, so it can be pressed for a replacement.
        // The others are fit, apart from slot 5, which the caller decides.
        Players players = playersWith({40, 60, 60, 60, 60, others, 60, 60, 60, 60});
        players[5].Aggression = aggression;
        openLineUp(players);
        ASSERT_TRUE(press("0"));
        ASSERT_TRUE(press("5"));
    }

    // Finds the players who can be replaced by the action of their buttons, whose names are the
    // slot numbers.
    std::set<std::string> markedSlots() const {
        std::set<std::string> slots;
        for (const auto& button : driver.buttons()) {
            if (button.action == "selectedSubPlayer") slots.insert(button.name);
        }
        return slots;
    }

    static std::string faults() { return layoutFaults(findComponent<PlayerLineUpManager>()->node()); }
};

TEST_F(SquadTest, TheSquadIsMadeOnceWithABenchStrongerThanItsStarters) {
    driver.open(kLineUp);
    const Players first = stored();
    ASSERT_EQ(first.size(), 10U);
    for (int slot = 0; slot < squad::kSize; ++slot) {
        EXPECT_GE(squad::averageSkill(first[slot]), slot < 5 ? 37.5F : 53.75F);
        EXPECT_LE(squad::averageSkill(first[slot]), slot < 5 ? 56.5F : 64);
    }

    // After a restart the same ten must come back, which shows that the squad was stored and not
    // made afresh.
    restart();
    driver.open(kLineUp);
    EXPECT_EQ(stored(), first);
}

TEST_F(SquadTest, AShortSquadIsFilledUpWithOtherPlayers) {
    Players kept = playersWith({70, 70, 70, 70, 70, 70, 70});
    // Leaves the players from places 4, 5 and 6 of the tables. Filling up by counting through the
    // tables would meet these again, so the ten different shirt numbers below prove that they are
    // skipped.
    kept.erase(kept.begin(), kept.begin() + 4);
    openLineUp(kept);

    const Players squad = stored();
    ASSERT_EQ(squad.size(), 10U);
    EXPECT_EQ(Players(squad.begin(), squad.begin() + 3), kept);
    std::set<std::string> shirts;
    for (const TeamManagement& player : squad) shirts.insert(player.ShirtNumber);
    EXPECT_EQ(shirts.size(), 10U);
}

TEST_F(SquadTest, TheFirstThreeUnfitPlayersCanBeReplacedAndTheStartersSetThePerformance) {
    // Players below 50 are unfit, so 49, 30 and 45.25 are marked while exactly 50 is not. Slot 6
    // with 40 would be the fourth and goes unmarked. The starters average (49 + 50 + 30 + 81 + 60)
    // / 5 = 54, stored as 0.54.
    openLineUp(playersWith({49, 50, 30, 81, 60, 45.25F, 40, 90, 90, 90}));
    EXPECT_THAT(markedSlots(), testing::ElementsAre("0", "2", "5"));
    EXPECT_TRUE(isShowing("45.25%"));
    EXPECT_FLOAT_EQ(Preferences::getFloat("Performance"), 0.54F);
    EXPECT_EQ(faults(), "");
}

TEST_F(SquadTest, SkillsThatADamagedFileHoldsReadAsTheNearestPercentage) {
    Players players = playersWith({60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    // Not a number reads as 0, so this player averages (0 + 60 + 60 + 60) / 4 = 45. In the next
    // one the two extremes read as 100 and 0, which gives 55. With three starters at 60 the
    // performance is 280 / 5 = 56 percent.
    players[0].Physical = std::numeric_limits<float>::quiet_NaN();
    players[1].Aggression = std::numeric_limits<float>::max();
    players[1].Dribling = std::numeric_limits<float>::lowest();
    openLineUp(players);
    EXPECT_FLOAT_EQ(squad::averageSkill(stored()[0]), 45);
    EXPECT_FLOAT_EQ(squad::averageSkill(stored()[1]), 55);
    EXPECT_FLOAT_EQ(Preferences::getFloat("Performance"), 0.56F);
}

TEST_F(SquadTest, AMatchTiresTheStartersOnce) {
    // Each starter loses 5, except that 39 stays as it is instead of dropping to 34. The bench is
    // spared. The moves between panels that follow must not take a second 5.
    ControllerScript::isTeamTired = true;
    openLineUp(playersWith({40, 39, 52, 60, 60, 60, 60, 60, 60, 60}));
    EXPECT_THAT(markedSlots(), testing::ElementsAre("0", "1", "2"));
    ASSERT_TRUE(press("BackButtonClicked"));
    ASSERT_TRUE(press("TeamUpgradeButton"));
    EXPECT_EQ(stored(), playersWith({35, 39, 47, 55, 55, 60, 60, 60, 60, 60}));
}

TEST_F(SquadTest, BackGoesThroughThePanelsToTheVersusScreen) {
    openSkills(60, 60);
    // From the innermost panel outwards: each press of Back goes up one level, and only the last
    // one leaves the screen.
    for (const char* title : {"Player skills", "Substitutes", "Line-up"}) {
        ASSERT_TRUE(shows(title));
        EXPECT_EQ(faults(), "");
        ASSERT_TRUE(press("BackButtonClicked"));
    }
    EXPECT_TRUE(reaches("Menu_Versus"));
    EXPECT_FALSE(driver.isOpen(kLineUp));
}

TEST_F(SquadTest, ADoubleTapSubstitutesOnce) {
    openSkills(70, 70);
    Players expected = stored();
    std::swap(expected[0], expected[5]);

    // A second exchange would swap the two players back and leave the squad as it was, so the
    // second tap has to do nothing. With 70 in place of 40 the starters average 310 / 5 = 62.
    ASSERT_TRUE(driver.tap("substitutePlayer"));
    ASSERT_TRUE(driver.tap("substitutePlayer"));
    ASSERT_TRUE(shows("substitution successfull"));
    EXPECT_EQ(stored(), expected);
    EXPECT_FLOAT_EQ(Preferences::getFloat("Performance"), 0.62F);
}

TEST_F(SquadTest, EveryPaidTrainingCountsUpToTheCap) {
    // A training costs 20 coins and adds 10 to each skill, up to 100. Three of them take 67
    // through 77 and 87 to 97 and hold the 90s at 100, while 200 coins fall to 140. The button
    // then goes, although one skill is still short of 100.
    openSkills(67, 90);
    ASSERT_TRUE(driver.tap("upgradePack"));
    ASSERT_TRUE(driver.tap("upgradePack"));
    ASSERT_TRUE(shows("87%"));
    ASSERT_TRUE(press("upgradePack"));
    EXPECT_TRUE(eventually([this] { return !driver.findButton("upgradePack"); }));

    EXPECT_EQ(stored()[5], TeamManagement("11", "Ivan", 97, 100, 100, 100));
    EXPECT_EQ(Progress::getCoins(), 140);
    EXPECT_TRUE(isShowing("140"));
}

TEST_F(SquadTest, ATrainingWhosePriceCannotBeSavedIsNotKeptEither) {
    openSkills(60, 60);
    const std::filesystem::path blocked = dataFolder.path() / "preferences.json.new";
    std::filesystem::create_directory(blocked); // which no save of the preferences gets past
    ASSERT_TRUE(press("upgradePack"));
    // In memory the price has been taken; it is only the save that cannot succeed.
    ASSERT_TRUE(eventually([] { return Progress::getCoins() == 180; }));

    driver.restart([&] { std::filesystem::remove(blocked); });
    driver.enterScene(scenes::kServices);
    // Price and training have to be lost together: a refund that kept the skill, or a charge
    // without it, would mean that they were saved apart.
    EXPECT_EQ(Progress::getCoins(), 200);
    EXPECT_EQ(stored()[5].Aggression, 60);
}

TEST_F(SquadTest, TrainingWithNineteenCoinsAsksForOneMore) {
    Progress::updateCoins(19);
    openSkills(60, 60);
    ASSERT_TRUE(press("upgradePack"));
    EXPECT_TRUE(shows("1 MORE NEEDED"));
    EXPECT_EQ(stored()[5].Aggression, 60);
    EXPECT_EQ(Progress::getCoins(), 19);
}

struct Upgrade {
    const char* button;
    const char* key;
    int firstPrice;
    int steps;
    // A pointer to a member, so that the one test can read a different label for each upgrade.
    Ref<Label> TeamUpgradationMenu::*label;
    const char* atTheTop; // once it has run out
};

class TeamUpgradeTest : public HubTest, public testing::WithParamInterface<Upgrade> {};

TEST_P(TeamUpgradeTest, NeedsItsPriceIsSavedAtOnceAndRunsOut) {
    const Upgrade upgrade = GetParam();
    // One coin short first, then the exact price, to test both sides of the limit.
    Progress::updateCoins(upgrade.firstPrice - 1);
    driver.open(screens::kTeamUpgrades);
    ASSERT_TRUE(press(upgrade.button));
    ASSERT_TRUE(shows("1 MORE NEEDED"));
    ASSERT_TRUE(press("OKButtonClicked"));

    Progress::updateCoins(upgrade.firstPrice);
    ASSERT_TRUE(press(upgrade.button));
    EXPECT_EQ(Progress::getCoins(), 0);
    EXPECT_THAT(DataFolder::read("preferences.json").value(), testing::HasSubstr(upgrade.key));

    Progress::updateCoins(10'000);
    // Starts at 1 for the step bought above. The loop ends when the button can no longer be
    // tapped, and the bound of 20 stops it should the button never go away.
    int steps = 1;
    while (steps < 20 && driver.tap(upgrade.button)) ++steps;
    EXPECT_EQ(steps, upgrade.steps);
    // The inner brackets are needed because ->* binds more loosely than ->.
    EXPECT_EQ((findComponent<TeamUpgradationMenu>()->*upgrade.label)->text, upgrade.atTheTop);
}

INSTANTIATE_TEST_SUITE_P(
    Each, TeamUpgradeTest,
    testing::Values(Upgrade{"AddAccuracy", "Accuracy", 50, 9, &TeamUpgradationMenu::accuracyLabel, "95%"},
                    Upgrade{"AddQuickness", "Quickness", 64, 10, &TeamUpgradationMenu::quicknessLabel, "90%"},
                    Upgrade{"AddDunks", "MyDunks", 60, 8, &TeamUpgradationMenu::dunkLabel, "11"}),
    [](const auto& info) { return info.param.key; });

TEST_F(SquadTest, AFractionalAccuracyCostsWhatItsButtonSays) {
    // The price drops the fraction, so 47 coins are enough, but the accuracy keeps it and rises by
    // 5 to 52.75. These quarters are exact in a float, which allows the plain comparison.
    TeamManagementScript::setMyTeamAccuracy(47.75F);
    Progress::updateCoins(47);
    driver.open(screens::kTeamUpgrades);
    EXPECT_EQ(findComponent<TeamUpgradationMenu>()->accuracyUpgradeCost->text, "47");
    ASSERT_TRUE(press("AddAccuracy"));
    EXPECT_EQ(Progress::getCoins(), 0);
    EXPECT_EQ(TeamManagementScript::getMyTeamAccuracy(), 52.75F);
}

} // namespace
} // namespace drovana
