/*
 * Gives six buttons a handler without arguments, so that each can pass its own map number to one
 * shared method.
 */
#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// The choice of one of LevelSelectionManager's six maps.
class MapSelectionMenuListener final : public Component {
public:
    // The numbers start at 0, one below the handler's word: sixButtonClicked passes 5.
    void oneButtonClicked() { openTeamSelectionMenuForContinent(0); }
    void twoButtonClicked() { openTeamSelectionMenuForContinent(1); }
    void threeButtonClicked() { openTeamSelectionMenuForContinent(2); }
    void fourButtonClicked() { openTeamSelectionMenuForContinent(3); }
    void fiveButtonClicked() { openTeamSelectionMenuForContinent(4); }
    void sixButtonClicked() { openTeamSelectionMenuForContinent(5); }

    void openTeamSelectionMenuForContinent(int continentNumber);
    void backButtonClicked();
};

} // namespace drovana
