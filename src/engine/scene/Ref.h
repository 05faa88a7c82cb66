#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Fatal.h"

namespace drovana {

// Base of everything that a Ref can point at. Main thread only.
class Tracked {
public:
    // Tells whether one particular object still lives, for as long as anyone cares to ask.
    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0; // 0 belongs to no object

        bool isValid() const { return generation != 0 && generations[slot] == generation; }
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Ticket ticket() const { return ownTicket; }

private:
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Ticket ownTicket;
};

// A checked reference: it tests as absent once its object is destroyed, and never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), ticket(object ? object->ticket() : Tracked::Ticket{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return ticket.isValid() ? object : nullptr; }
    explicit operator bool() const { return ticket.isValid(); }

    T* operator->() const {
        if (!ticket.isValid()) fatal("an absent object was used");
        return object;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object = nullptr;
    Tracked::Ticket ticket;
};

} // namespace drovana
