/*
 * Keeps the chosen uniform in buttonIndex and the chosen club in hub().mySelectedTeam, and shows
 * both. Buttons and arrows both end in wearUniform(), which applies, stores and displays the
 * uniform. A tapped flag changes the hub's team at once, while the confirm handler passes the name
 * on show to chooseOwnTeam() and returns to the main menu.
 */
#include "menus/team/TeamSelectionMenuListener.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/HandOver.h"
#include "menus/MenuManager.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "menus/onboarding/TutorGuideMenuManager.h"
#include "menus/team/OwnTeam.h"
#include "platform/Preferences.h"
#include "platform/services/Analytics.h"

namespace drovana {
namespace {

using GuideStep = TutorGuideMenuManager::TutorGuideState;

constexpr const char* kFallbackTeam = "MVK";

bool ownsUniform(int number) {
    return BasketBallConstants::isItemUnlocked(
        BasketBallConstants::itemKey(BasketBallConstants::kits, number));
}

int numberOf(const Node& uniformButton) {
    return parseInt(uniformButton.name).value_or(BasketBallConstants::kDefaultItem);
}

} // namespace

void TeamSelectionMenuListener::onCreate() {
    // Sets buttonIndex from the stored uniform, which offerOwnedUniforms() then compares with the
    // owned ones.
    UniformButton(nullptr);
    offerOwnedUniforms();
    BasketBallConstants::loadMySelectedTeam();
    if (hub().mySelectedTeam.empty()) chooseOwnTeam(kFallbackTeam);
    TutorGuideMenuManager::moveTo(GuideStep::SELECT_COUNTRY);
    showTeam();
}

void TeamSelectionMenuListener::offerOwnedUniforms() {
    bool hasChoice = false;
    for (const Ref<Node>& button : uniformButtons) {
        const int number = numberOf(*button);
        button->setActive(ownsUniform(number));
        // The arrows are of use only if some owned uniform differs from the one being worn.
        hasChoice |= ownsUniform(number) && number != buttonIndex;
    }
    uniformArrows->setActive(hasChoice);
}

void TeamSelectionMenuListener::UniformButton(Ref<Node> button) {
    buttonIndex = button ? numberOf(*button) : BasketBallConstants::getMyUniform();
    Analytics::customEvent("Uniform Selection", {{button ? button->name : "", 1}});
    wearUniform();
}

void TeamSelectionMenuListener::UniformUpButton() {
    stepUniform(1);
}

void TeamSelectionMenuListener::UniformDownButton() {
    stepUniform(-1);
}

void TeamSelectionMenuListener::stepUniform(int step) {
    int number = buttonIndex;
    // Walks round the numbers 1 to 12 and skips uniforms that are not owned: from 12 a step up
    // gives 13, which wraps to 1. The bound on tries ends the search when none is owned, and
    // buttonIndex then stays as it was.
    for (int tried = 0; tried < kUniforms; ++tried) {
        number += step;
        if (number > kUniforms) number = 1;
        if (number < 1) number = kUniforms;
        if (!ownsUniform(number)) continue;
        buttonIndex = number;
        return wearUniform();
    }
}

void TeamSelectionMenuListener::wearUniform() {
    // Lives until the method returns, so preferences written below fall within one transaction.
    const Preferences::Transaction choice;
    hub().changePlayerkit(buttonIndex);
    BasketBallConstants::setCurrentItem(BasketBallConstants::kits, buttonIndex);
    uniformNo->text = toText(buttonIndex);
    uniformPreview->sprite = hub().kitsAvtars[buttonIndex];

    // The shop sells a kit 0, which has no button here.
    current->setActive(buttonIndex >= 1);
    // Uniform 3 belongs to uniformButtons[2], so the list must be in number order without gaps.
    if (buttonIndex >= 1) current->setParent(uniformButtons[buttonIndex - 1].get());
}

void TeamSelectionMenuListener::sliderFlagButtonClicked(const Node& flag) {
    // Changes the hub's team without chooseOwnTeam(), whose call waits for the confirm handler.
    hub().mySelectedTeam = flag.name;
    showTeam();
}

void TeamSelectionMenuListener::showTeam() {
    team1Logo->sprite = hub().myflag(hub().mySelectedTeam);
    teamName->text = hub().mySelectedTeam;
}

void TeamSelectionMenuListener::backButtonClicked() {
    handOver(*this, hub().Menu_Main);
}

void TeamSelectionMenuListener::nextButtonClicked() {
    backButtonClicked();
}

void TeamSelectionMenuListener::AlertDialogConfirmButtonClicked() {
    chooseOwnTeam(teamName->text);
    OpenSelectionMenu();
}

void TeamSelectionMenuListener::AlertDialogCancelButtonClicked() {
    OpenSelectionMenu();
}

void TeamSelectionMenuListener::OpenSelectionMenu() {
    handOver(*this, hub().Menu_Main);
    HeaderBarListener::refresh();
    // The old state has to be copied before the next line overwrites it.
    MenuManager::previousState = MenuManager::state;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    TutorGuideMenuManager::moveTo(GuideStep::QUICK_MATCH);
}

} // namespace drovana
