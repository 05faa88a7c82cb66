#pragma once

#include "content/kit/Builder.h"

namespace drovana {

class PlayerCard;

// An upright card, which scales with its height. Its portrait takes the room that the texts leave.
PlayerCard& addPlayerCard(Builder parent, float height);

// The same on one line, of the height of a button.
PlayerCard& addPlayerRow(Builder parent);

} // namespace drovana
