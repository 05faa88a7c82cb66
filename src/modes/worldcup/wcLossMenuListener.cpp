/*
 * Asks whether to reset the world cup; OK resets the cup's static variables before the dialog
 * goes.
 */
#include "modes/worldcup/wcLossMenuListener.h"

#include "core/BasketBallConstants.h"

namespace drovana {

void wcLossMenuListener::onCreate() {
    present("Badluck, You couldn't \n make it to the next Round.\n Reset World Cup ?");
}

void wcLossMenuListener::okButtonClicked() {
    BasketBallConstants::wcQuitAndResetStaticVariables();
    destory();
}

} // namespace drovana
