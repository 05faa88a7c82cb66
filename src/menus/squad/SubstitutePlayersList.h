#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class PlayerCard;

// The squad screen's panel on which a substitute is chosen.
class SubstitutePlayersList final : public Component {
public:
    static inline int subPlayerClicked = 0; // a squad slot

    std::vector<Ref<PlayerCard>> subPlayers;
    Ref<PlayerCard> leavingPlayer;

    void OnGameRefresh();
    void showLeavingPlayer();

    // The card is named with its squad slot.
    void selectedSubPlayer(const Node& playerName);

private:
    static inline const PerRun perRun{subPlayerClicked};

    void onStart() override { OnGameRefresh(); }
};

} // namespace drovana
