#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Ray.h"
#include "platform/Current.h"

namespace drovana {

class PhysicsProxy;

// Moves the bodies and reports their contacts. Rules use it through Body, Collider and castRay().
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    static constexpr float kGravity = 9.81F; // units a second squared

    PhysicsWorld();
    ~PhysicsWorld();

    // Simulates exactly this much game time, so slow motion is as smooth as full speed.
    void advance(float seconds);

    void add(Collider& collider);
    void remove(const Collider& collider);

    // The nearest first.
    std::vector<RayHit> hitsBetween(vec3 from, vec3 to, Layers layers);

private:
    struct Simulation;
    struct Contact;
    using Hook = void (Component::*)(Collider&);

    void pushAll();
    void push(PhysicsProxy& proxy);
    void forgetContactsOf(const Collider& collider);
    std::vector<Contact> gatherContacts() const;
    void reportContacts();
    static void report(const Contact& contact, Hook solidHook, Hook triggerHook);

    std::unique_ptr<Simulation> simulation;
    std::vector<std::unique_ptr<PhysicsProxy>> proxies;
    std::vector<Contact> contacts; // those that have started and not ended, sorted
    int proxiesMade = 0;
};

} // namespace drovana
