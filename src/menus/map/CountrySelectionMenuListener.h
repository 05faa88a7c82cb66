#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// The countries of the chosen map, each on a button that is named with its code.
class CountrySelectionMenuListener final : public Component {
public:
    Ref<Node> countryButtonsParent; // has enough buttons for the largest map

    void backButtonClicked();

private:
    void onCreate() override;
};

} // namespace drovana
