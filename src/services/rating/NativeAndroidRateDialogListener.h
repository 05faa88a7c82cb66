#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drovana {

class Button;
class Label;
class Picture;

// The star-rating dialog. It pauses the game, and sends only a happy player on to the store.
class NativeAndroidRateDialogListener : public Component {
public:
    Sprite passiveStar;
    Sprite activeStar;
    Ref<Label> title;
    std::vector<Ref<Picture>> stars;
    Ref<Node> finalPanel; // shown while the stars picked make a good rating
    Ref<Button> rateButton;

    // A star's button is named by its position, from 0.
    void starsClicked(const Node& star);
    void rateInStoreClicked();
    void laterBtnClicked();

private:
    void onStart() override;

    bool isGoodRating() const;

    int index = 1;
};

} // namespace drovana
