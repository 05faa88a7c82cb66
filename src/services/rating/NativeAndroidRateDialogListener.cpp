/*
 * Pauses the game for a star rating, and opens the store's rate menu if the rating is good. The
 * rate button works only after a star is picked. Both buttons end in laterBtnClicked, which must
 * restore the time scale, or the game would stay paused.
 */
#include "services/rating/NativeAndroidRateDialogListener.h"

#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "platform/Product.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdController.h"
#include "services/rating/InappReviewManager.h"

namespace drovana {
namespace {

// Stars count from 0, so this is the fourth one.
constexpr int kFirstGoodStar = 3;

} // namespace

void NativeAndroidRateDialogListener::onStart() {
    Time::setScale(0);
    rateButton->interactable = false;
    title->text = "Enjoying " + Product::name();
}

void NativeAndroidRateDialogListener::starsClicked(const Node& star) {
    // A name that is not a number keeps the earlier pick. Index 2 lights stars 0 to 2, three in
    // all, and leaves the final panel hidden.
    index = parseInt(star.name).value_or(index);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i <= index ? activeStar : passiveStar;
    rateButton->interactable = true;
    finalPanel->setActive(isGoodRating());
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (isGoodRating()) {
        AdConstants::IsAdWasShowing = true;
        const Ref<AdController> ads = AdController::instance;
        if (ads && ads->iapInstance) ads->iapInstance->showRateMenu();
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    Time::setScale(1);
    node().destroy();
}

bool NativeAndroidRateDialogListener::isGoodRating() const {
    return index >= kFirstGoodStar;
}

} // namespace drovana
