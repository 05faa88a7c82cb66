/*
 * Asks whether to replay the match for coins and, on OK, either makes the purchase with
 * worldcup::replayMatch as its action or says that the coins do not suffice.
 */
#include "modes/worldcup/wcLooseAlert.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "menus/Purse.h"
#include "modes/worldcup/WorldCup.h"

namespace drovana {

void wcLooseAlert::onCreate() {
    present("You loose the match.\nDo you want to restart match for\n " +
            toText(DataHandler::instance->coinsToRestartwcMatch) + " Coins");
}

void wcLooseAlert::okButtonClicked() {
    const int price = DataHandler::instance->coinsToRestartwcMatch;
    // Exactly the price is enough. With less, only the text changes and the dialog stays, so OK
    // can be pressed again.
    if (BasketBallConstants::getCoins() < price) {
        descriptionLabel->text = "Not enough coins to restart match";
        return;
    }
    Purse::buy("Restart", price, worldcup::replayMatch);
    destory();
}

} // namespace drovana
