#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace drovana {

class Node;
class Player;

// Players in a fixed order. Looping over it skips those who have been destroyed.
class Roster {
    using Slots = std::vector<Ref<Player>>;

public:
    class Iterator {
    public:
        Iterator(Slots::const_iterator slot, Slots::const_iterator end) : slot(slot), end(end) {
            skipAbsent();
        }

        Player& operator*() const { return **slot; }
        bool operator==(const Iterator&) const = default;
        Iterator& operator++() {
            ++slot;
            skipAbsent();
            return *this;
        }

    private:
        void skipAbsent() {
            while (slot != end && !*slot) ++slot;
        }

        Slots::const_iterator slot;
        Slots::const_iterator end;
    };

    using Filter = std::function<bool(const Player&)>;

    // The active players with this tag, in scene order.
    static Roster tagged(std::string_view tag);

    void add(Ref<Player> player) { slots.push_back(player); }

    // Destroyed players keep their places, and so count here.
    bool empty() const { return slots.empty(); }

    // Absent when there is no such player.
    Ref<Player> operator[](std::size_t index) const { return index < slots.size() ? slots[index] : nullptr; }

    Iterator begin() const { return {slots.begin(), slots.end()}; }
    Iterator end() const { return {slots.end(), slots.end()}; }

    Player* first() const { return begin() == end() ? nullptr : &*begin(); }

    // The active player nearest to `node` who passes the filter and is closer than `range`, measured in that
    // node's own space. The earlier of two at the same distance wins.
    Player* nearestTo(const Node& node, float range, const Filter& accepts = {}) const;

private:
    Slots slots;
};

} // namespace drovana
