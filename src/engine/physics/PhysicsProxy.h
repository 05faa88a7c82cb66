#pragma once

#include <memory>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Body.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Node.h"

namespace drovana {

// What stands in for one running collider inside Bullet. The nodes and components hold the truth: it is
// pushed in before each step and pulled out after it.
class PhysicsProxy {
public:
    PhysicsProxy(btDynamicsWorld& world, Collider& collider, int serial);
    PhysicsProxy(const PhysicsProxy&) = delete;
    PhysicsProxy& operator=(const PhysicsProxy&) = delete;
    ~PhysicsProxy();

    static const PhysicsProxy& of(const btCollisionObject& object);

    // Whether the two can ever touch as they are now, and whether touching pushes them apart.
    static bool canTouch(const PhysicsProxy& a, const PhysicsProxy& b);
    static bool canPush(const PhysicsProxy& a, const PhysicsProxy& b);

    bool wasResized() const { return rigidBody && built.shape != collider.shape; }

    void push();
    void pull();

    // Seconds in which a fast body goes less than its own radius; nothing for any other.
    std::optional<float> longestSafeStep() const;

    std::optional<RayHit> hitBetween(vec3 from, vec3 to) const;

    // The node whose components hear of this collider's contacts.
    Node& listener() const { return body ? body->node() : collider.node(); }

    Collider& collider;
    const int serial; // orders contacts the same way in every run

private:
    // What Bullet cannot change on an object that is in its world.
    struct Build {
        ColliderShape shape;
        Layers layer = 0;
        Layers meets = 0;
        bool isTrigger = false;
        bool bodyIsSimulated = false;

        bool operator==(const Build&) const = default;
    };

    bool isDynamic() const { return shapesBody && built.bodyIsSimulated; }
    void rebuild(const Build& wanted);
    void pushVelocities();

    btDynamicsWorld& world;
    Ref<Body> body;
    bool shapesBody = false;
    Build built;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigidBody;
    btTransform placement; // as last pushed or pulled
};

} // namespace drovana
