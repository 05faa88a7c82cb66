#pragma once

#include <string_view>

namespace drovana {

// Stores the team of that name as the player's own. The runs in progress belong to the old team, so a real
// change ends them. A name that is in no region's table changes nothing.
void chooseOwnTeam(std::string_view name);

} // namespace drovana
