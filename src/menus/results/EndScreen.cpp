/*
 * Sets up an end screen in a fixed order and leaves the scoring to the derived class. Creation
 * stops the game's time, fills in the player's team and calls `conclude`, which may pay coins or
 * skip the reward. The way out to a menu starts the time again before the scene loads.
 */
#include "menus/results/EndScreen.h"

#include "core/ControllerScript.h"
#include "core/DataHandler.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/Purse.h"
#include "menus/dialogs/HeaderBarListener.h"
#include "platform/Preferences.h"

namespace drovana {

void EndScreen::onCreate() {
    reward->setActive(true);
    summary->setActive(false);
    Time::setScale(0);
    if (Node* bar = findWithTag(HeaderBarListener::kBarTag)) bar->root().setActive(false);

    const DataHandler& hub = *DataHandler::instance;
    myCountryText->text = hub.mySelectedTeam;
    myflag->sprite = hub.myflag(hub.mySelectedTeam);

    // Held until `conclude` returns, so that its writes are saved as one. The panels are set
    // before this, because `conclude` may call `giveReward`, whose choice of panels must stand.
    const Preferences::Transaction transaction;
    conclude();
}

void EndScreen::showPoints(Label& label, int points) {
    label.text = toText(points) + " ppt";
}

void EndScreen::pay(int coins, const char* prefix) {
    coinsEarn->text = prefix + toText(coins);
    Purse::earn(coins);
}

void EndScreen::okclicked() {
    reward->setActive(false);
    summary->setActive(true);
    ok->setActive(false);
    buttons->setActive(true);
}

// The mode's buttons stay hidden here, so the player still has to press OK to reach them.
void EndScreen::giveReward() {
    reward->setActive(false);
    summary->setActive(true);
    ok->setActive(true);
    buttons->setActive(false);
}

void EndScreen::leaveFor(MenuManager::MenuState menu) {
    Time::setScale(1);
    MenuManager::state = menu;
    ControllerScript::LoadMenuScene();
}

} // namespace drovana
