/*
 * Lists the sprites under Flags with the fallback moved to the front; the stable partition leaves
 * the others in their order.
 */
#include "content/Flags.h"

#include <algorithm>

#include "engine/Assets.h"

namespace drovana {

std::vector<Sprite> allFlags() {
    const Sprite fallback = Assets::sprite("Flags/Default");
    std::vector<Sprite> flags = Assets::spritesIn("Flags");
    std::stable_partition(flags.begin(), flags.end(),
                          [&](const Sprite& flag) { return flag.name == fallback.name; });
    return flags;
}

} // namespace drovana
