#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drovana {

class Label;
class Picture;

// What the kit, stadium and ball shops share: a grid of items, in which a click chooses one that is owned
// and two clicks buy one that is not.
class ItemShop : public Component {
public:
    // One button of the grid.
    struct ItemButton {
        Ref<Picture> avatar;
        Ref<Node> lock;
        Ref<Node> selectedMark;
        Ref<Node> priceTag;
        Ref<Label> price;
        Ref<Node> confirmation;
        Ref<Node> ownedMark;
    };

    // The large view of the item that was clicked last.
    struct Preview {
        Ref<Picture> picture;
        Ref<Label> name;
        Ref<Node> ownedMark;
        Ref<Node> priceTag;
        Ref<Label> price;
    };

    struct Item {
        std::string name;
        Sprite avatar;
        int price = 0; // coins
    };

    // Both by item number.
    std::vector<Item> items;
    std::vector<ItemButton> allbuttons;
    Preview preview;

    void onkitClicked(int item);

    // The shops were opened on the way to a match, and not from the main menu.
    static bool isBeforeMatch();

protected:
    static constexpr float kOfferDelay = 1; // seconds after a purchase

    // The prefix of the items' preference keys, and what the coin alert calls one of them.
    ItemShop(std::string keyPrefix, std::string itemName);

private:
    virtual void apply(int item) = 0;
    virtual void onBought() {}

    // The item that one more click would buy, if any, whenever the grid is refreshed.
    virtual void showArmed(std::optional<int> /*item*/) {}

    void onEnable() final;
    void onFrame() final;

    bool owns(int item) const;
    void choose(int item);
    void buy(int item);
    void refresh();
    void showPreview();

    std::string keyPrefix;
    std::string itemName;
    std::optional<int> armed;
    int previewed = 0;
};

} // namespace drovana
