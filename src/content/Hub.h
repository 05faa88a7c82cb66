#pragma once

namespace drovana {

// Adds the object that lives through all later scenes: the data hub with its materials, textures and flags,
// the sound manager with its clips, and the managers of haptics, game mode and memory.
void addHub();

} // namespace drovana
