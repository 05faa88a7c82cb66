/*
 * Handles the rating dialog's buttons. Both end in the same exit, which restores normal time and
 * destroys the dialog's whole tree; rating first opens the store page and records the rating.
 */
#include "services/rating/RateUsMenuListener.h"

#include "core/ControllerScript.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "platform/services/Links.h"

namespace drovana {

void RateUsMenuListener::onCreate() {
    if (!Links::hasStorePage()) node().root().destroy();
}

void RateUsMenuListener::RateNowButtonClicked() {
    Links::openStorePage();
    ControllerScript::userHasRatedApp();
    LaterButtonClicked();
}

void RateUsMenuListener::LaterButtonClicked() {
    Time::setScale(1);
    node().root().destroy();
}

} // namespace drovana
