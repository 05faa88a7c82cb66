#pragma once

#include <string>

namespace drovana {

// The user's own folder for the game's data: under XDG_DATA_HOME, or under ~/.local/share when that is unset,
// empty or relative, as the rules for the user's folders say. Throws SetupError when HOME is not an absolute
// path either, for the saves would then land wherever the game was started. Nothing on the disk is touched.
std::string standardFolder();

} // namespace drovana
