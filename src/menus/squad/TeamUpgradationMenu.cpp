/*
 * Turns the team's accuracy, quickness and dunks into three offers, displays them and sells one
 * step at a time. An Offer is a snapshot: its factory reads the current value and works out the
 * bar, the price, whether a further step is open and the function that stores the next value.
 * SetupAllValues shows fresh offers, and each upgrade method builds its own before passing it to
 * buy. A completed purchase redraws everything and, after a delay, moves the tutor guide.
 */
#include "menus/squad/TeamUpgradationMenu.h"

#include <cmath>

#include "core/DataHandler.h"
#include "core/TeamManagementScript.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/Purse.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/onboarding/TutorGuideMenuManager.h"

namespace drovana {
namespace {

using Team = TeamManagementScript;
using GuideStep = TutorGuideMenuManager::TutorGuideState;

constexpr float kAccuracyStep = 5;
constexpr float kAccuracyLimit = 95;
constexpr float kQuicknessStep = 0.2F;
constexpr long kQuicknessLimit = 70; // tenths
constexpr float kTenths = 10;
// Turns quickness into a percentage: 5 gives 64.25 and 7 gives 89.95.
constexpr float kPercentPerQuickness = 12.85F;
constexpr int kCoinsPerDunk = 20;
constexpr float kPreviewStep = 0.05F; // of a percentage bar
constexpr float kGuideDelay = 1;      // seconds

} // namespace

// One of the three upgrades as it stands now.
struct TeamUpgradationMenu::Offer {
    const char* name;
    std::string value;
    float share; // of its bar
    // Where the preview bar ends while another step is open.
    float nextShare;
    int price;
    bool isOpen;
    // Stores a value worked out from the one read when the offer was made, so running it twice
    // would not add a second step.
    std::function<void()> deliver;
    // A plain function pointer, so the delayed call in buy does not depend on the Offer, which is
    // gone by then.
    void (*advanceGuide)();

    static Offer ofAccuracy() {
        const float accuracy = Team::getMyTeamAccuracy();
        // At 70 the price is 70 coins, the bar stands at 0.7, the preview at 0.75, and delivery
        // stores 75. From 90 the last step leads to 95, which closes the offer.
        return {.name = "Gain Accuracy",
                .value = toText(accuracy, 0) + "%",
                .share = accuracy / 100,
                .nextShare = accuracy / 100 + kPreviewStep,
                .price = static_cast<int>(accuracy),
                .isOpen = accuracy < kAccuracyLimit,
                .deliver = [=] { Team::setMyTeamAccuracy(accuracy + kAccuracyStep); },
                .advanceGuide = changeState1};
    }

    static Offer ofQuickness() {
        const float quickness = Team::getMyTeamQuickness();
        // Counted in whole tenths, since ten steps of 0.2 from 5 end a little short of 7.
        const long tenths = std::lround(quickness * kTenths);
        const float percent = quickness * kPercentPerQuickness;
        // At quickness 5 the percentage is 64.25, so the bar stands at 0.6425, the price is cut to
        // 64 and delivery stores 5.2.
        return {.name = "Gain Quickness",
                .value = toText(percent, 0) + "%",
                .share = percent / 100,
                .nextShare = percent / 100 + kPreviewStep,
                .price = static_cast<int>(percent),
                .isOpen = tenths < kQuicknessLimit,
                .deliver = [=] { Team::setMyTeamQuickness(quickness + kQuicknessStep); },
                .advanceGuide = changeState2};
    }

    static Offer ofDunks() {
        const int dunks = Team::getMyTeamDunks();
        // With 3 dunks the next one costs 60, and the one after it 80. The casts keep the shares
        // from being cut to whole numbers.
        return {.name = "Gain Dunks",
                .value = toText(dunks),
                .share = static_cast<float>(dunks) / Team::kMostDunks,
                .nextShare = static_cast<float>(dunks + 1) / Team::kMostDunks,
                .price = dunks * kCoinsPerDunk,
                .isOpen = dunks < Team::kMostDunks,
                .deliver = [=] { Team::setMyTeamDunks(dunks + 1); },
                .advanceGuide = changeState2};
    }

    void show(Label& label, Slider& now, Slider& next, Label& cost, Node& buyWidget) const {
        label.text = value;
        now.setValue(share);
        // A closed offer empties the preview bar and hides the buy widget, but its value and price
        // are still written.
        next.setValue(isOpen ? nextShare : 0);
        cost.text = toText(price);
        buyWidget.setActive(isOpen);
    }
};

void TeamUpgradationMenu::onCreate() {
    const DataHandler& hub = *DataHandler::instance;
    SetupAllValues();
    TutorGuideMenuManager::moveTo(GuideStep::ACCURACY);
    teamName->text = hub.mySelectedTeam;
    teamFlag->sprite = hub.myflag(hub.mySelectedTeam);
}

void TeamUpgradationMenu::SetupAllValues() {
    Offer::ofAccuracy().show(*accuracyLabel, *accuracy, *accuracyNextLevel, *accuracyUpgradeCost,
                             *buyAccuracyWidget);
    Offer::ofQuickness().show(*quicknessLabel, *quickness, *quicknessNextLevel, *quicknessUpgradeCost,
                              *buyQuicknessWidget);
    Offer::ofDunks().show(*dunkLabel, *dunks, *dunksNextLevel, *dunkUpgradeCost, *buyDunkWidget);
    HeaderBarListener::refresh();
}

void TeamUpgradationMenu::buy(const Offer& offer) {
    // isOpen is tested first so that a closed offer takes no coins. If the purchase fails, neither
    // the display nor the guide moves.
    if (!offer.isOpen || !Purse::buy(offer.name, offer.price, offer.deliver)) return;
    SetupAllValues();
    after(kGuideDelay, offer.advanceGuide);
}

void TeamUpgradationMenu::upgradeAccuracy() {
    buy(Offer::ofAccuracy());
}

void TeamUpgradationMenu::upgradeQuickness() {
    buy(Offer::ofQuickness());
}

void TeamUpgradationMenu::upgradeDunks() {
    buy(Offer::ofDunks());
}

void TeamUpgradationMenu::changeState1() {
    TutorGuideMenuManager::moveTo(GuideStep::QUICKNESS);
}

// The quickness and dunk offers both lead to this step.
void TeamUpgradationMenu::changeState2() {
    TutorGuideMenuManager::moveTo(GuideStep::FINISHED);
}

void TeamUpgradationMenu::OkButtonClicked() {
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    handOver(*this, DataHandler::instance->Menu_Versus);
    // tInstance is used only when the guide stands at its last step.
    if (TutorGuideMenuManager::isAt(GuideStep::FINISHED)) TutorGuideMenuManager::tInstance->finish();
}

} // namespace drovana
