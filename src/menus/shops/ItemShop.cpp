/*
 * Runs a shop in which a click previews an item, chooses it if it is owned, and otherwise arms it
 * so that a second click buys it. Ownership and the current item are read anew from the stored
 * state on each refresh, which happens every frame, so the buttons follow changes made elsewhere.
 * Derived shops add what choosing and buying mean for their items.
 */
#include "menus/shops/ItemShop.h"

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"
#include "engine/scene/Node.h"
#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menus/Purse.h"
#include "platform/Preferences.h"

namespace drovana {

ItemShop::ItemShop(std::string keyPrefix, std::string itemName)
    : keyPrefix(std::move(keyPrefix)), itemName(std::move(itemName)) {}

void ItemShop::onEnable() {
    previewed = BasketBallConstants::getCurrentItem(keyPrefix);
    refresh();
}

// An offer can grant items while the shop shows.
void ItemShop::onFrame() {
    refresh();
}

bool ItemShop::isBeforeMatch() {
    return DataHandler::instance->mode != DataHandler::Mode::OFF;
}

bool ItemShop::owns(int item) const {
    return BasketBallConstants::isItemUnlocked(BasketBallConstants::itemKey(keyPrefix, item));
}

void ItemShop::onkitClicked(int item) {
    // Read before `armed` is overwritten, or the first click would already buy. With items 2 and 3
    // locked, clicking 2, 3, 2 only arms each in turn; one more click on 2 buys it.
    const bool wasArmed = armed == item;
    armed = previewed = item;
    if (owns(item)) {
        choose(item);
    } else if (wasArmed) {
        buy(item);
    }
    refresh();
}

void ItemShop::choose(int item) {
    const Preferences::Transaction choice;
    BasketBallConstants::setCurrentItem(keyPrefix, item);
    apply(item);
}

void ItemShop::buy(int item) {
    Purse::buy(itemName, items[item].price, [&] {
        // Unlocked before it is chosen, so `onBought` finds the item both owned and current.
        BasketBallConstants::unlockItem(BasketBallConstants::itemKey(keyPrefix, item));
        choose(item);
        onBought();
    });
}

void ItemShop::refresh() {
    // Covers an item just bought as well as one granted by an offer, so no confirmation stays on
    // an owned item.
    if (armed && owns(*armed)) armed.reset();
    const int current = BasketBallConstants::getCurrentItem(keyPrefix);
    // Buttons and items are matched by index, so `items` needs an entry for every button.
    for (int item = 0; item < std::ssize(allbuttons); ++item) {
        const ItemButton& button = allbuttons[item];
        const bool owned = owns(item);
        button.avatar->sprite = items[item].avatar;
        button.price->text = toText(items[item].price);
        button.priceTag->setActive(!owned);
        button.lock->setActive(!owned);
        button.confirmation->setActive(armed == item);
        button.selectedMark->setActive(item == current);
        button.ownedMark->setActive(owned && item != current);
    }
    showArmed(armed);
    showPreview();
}

void ItemShop::showPreview() {
    const Item& item = items[previewed];
    preview.picture->sprite = item.avatar;
    preview.name->text = item.name;
    preview.price->text = toText(item.price);
    preview.priceTag->setActive(!owns(previewed));
    preview.ownedMark->setActive(owns(previewed));
}

} // namespace drovana
