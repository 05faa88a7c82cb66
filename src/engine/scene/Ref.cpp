/*
 * Gives each tracked object a reusable slot and a generation, which the destructor raises so that
 * old tickets stop matching.
 */
#include "engine/scene/Ref.h"

namespace drovana {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    ownTicket = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++generations[ownTicket.slot];
    freeSlots.push_back(ownTicket.slot);
}

} // namespace drovana
