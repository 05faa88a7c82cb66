#pragma once

namespace drovana {

// Adds the objects that live through all later scenes: the data hub with its materials, textures and flags,
// the sound manager with its clips, and the managers of haptics, game mode and memory.
void addHub();

} // namespace drovana
