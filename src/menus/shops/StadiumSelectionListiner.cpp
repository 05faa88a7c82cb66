/*
 * Applies a chosen stadium's texture and moves one shared buy widget to the button that a further
 * click would buy. The base class supplies the armed item, and the exits lead back to the kit shop
 * or on to the ball shop.
 */
#include "menus/shops/StadiumSelectionListiner.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "menus/HandOver.h"

namespace drovana {

StadiumSelectionListiner::StadiumSelectionListiner() : ItemShop(BasketBallConstants::enviorment, "Stadium") {}

void StadiumSelectionListiner::apply(int item) {
    DataHandler::instance->setupGroudTexture(item);
}

void StadiumSelectionListiner::showArmed(std::optional<int> item) {
    // Without an armed item the widget is hidden and keeps its old parent and price.
    buyWigdet->setActive(item.has_value());
    if (!item) return;
    priceLabel->text = toText(items[*item].price);
    Node& place = *allbuttons[*item].confirmation;
    if (buyWigdet->parent() != &place) buyWigdet->setParent(&place);
}

void StadiumSelectionListiner::onkitClicked(const Node& button) {
    // A name that is not a number is ignored.
    if (const std::optional<int> item = parseInt(button.name)) ItemShop::onkitClicked(*item);
}

void StadiumSelectionListiner::back() {
    handOver(*this, DataHandler::instance->Menu_KitSelection);
}

void StadiumSelectionListiner::next() {
    handOver(*this, DataHandler::instance->Menu_BallShop);
}

} // namespace drovana
