/*
 * Mirrors one collider as a Bullet rigid body. push() copies the node, collider and body fields
 * in, and rebuilds the Bullet object when something changed that Bullet fixes on entry; pull()
 * writes the result of a step back to the node. Just the collider that shapes a simulated body is
 * dynamic, and the others are static objects that push() carries along. The pair tests read
 * `built`, the state that Bullet was last given, so they agree with what is in its world.
 */
#include "engine/physics/PhysicsProxy.h"

#include <algorithm>
#include <cmath>

namespace drovana {
namespace {

btVector3 toBullet(vec3 v) {
    return {v.x, v.y, v.z};
}

vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The centre turns with the node but is not scaled. pull() undoes this sum, so the two must change
// together.
btTransform placementOf(const Collider& collider) {
    const Pose pose = collider.node().pose();
    const quat turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(pose.position + turn * collider.centre));
}

struct ShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Made operator()(const SphereShape& sphere) const {
        return std::make_unique<btSphereShape>(sphere.radius);
    }
    // Bullet takes half the size of a box, and likewise of a cylinder.
    Made operator()(const BoxShape& box) const {
        return std::make_unique<btBoxShape>(toBullet(box.size / 2.0F));
    }

    // Bullet's height runs between the centres of the caps: a height of 2 with a radius of 0.5
    // gives 1. A capsule lower than its two caps becomes a sphere.
    Made operator()(const CapsuleShape& capsule) const {
        return std::make_unique<btCapsuleShape>(capsule.radius,
                                                std::max(0.0F, capsule.height - 2 * capsule.radius));
    }
    Made operator()(const CylinderShape& cylinder) const {
        return std::make_unique<btCylinderShape>(
            btVector3(cylinder.radius, cylinder.height / 2, cylinder.radius));
    }
};

// Bullet's damping is the share of the speed that is lost in a second.
float dampingFor(float drag) {
    return 1 - std::exp(-drag);
}

} // namespace

PhysicsProxy::PhysicsProxy(btDynamicsWorld& world, Collider& collider, int serial)
    : collider(collider), serial(serial), world(world) {}

PhysicsProxy::~PhysicsProxy() {
    // Bullet's world keeps a plain pointer to the body, so it must be out before it is freed.
    if (rigidBody) world.removeRigidBody(rigidBody.get());
}

const PhysicsProxy& PhysicsProxy::of(const btCollisionObject& object) {
    return *static_cast<const PhysicsProxy*>(object.getUserPointer());
}

bool PhysicsProxy::canTouch(const PhysicsProxy& a, const PhysicsProxy& b) {
    if ((a.built.layer & b.built.meets) == 0 || (b.built.layer & a.built.meets) == 0) return false;
    if (a.body == b.body) return false; // parts of one body, or both scenery
    // A trigger meets solids, even when neither side is simulated, but not other triggers.
    if (a.built.isTrigger || b.built.isTrigger) return a.built.isTrigger != b.built.isTrigger;
    // A collider carried below a simulated body passes here against scenery, though canPush()
    // finds neither side dynamic, so that contact is reported and pushes nothing.
    return a.built.bodyIsSimulated || b.built.bodyIsSimulated;
}

// Reads `passesThrough` from the collider itself, so a change to it needs no rebuild.
bool PhysicsProxy::canPush(const PhysicsProxy& a, const PhysicsProxy& b) {
    const bool passes =
        (a.collider.passesThrough & b.built.layer) != 0 || (b.collider.passesThrough & a.built.layer) != 0;
    return !passes && !a.built.isTrigger && !b.built.isTrigger && (a.isDynamic() || b.isDynamic());
}

void PhysicsProxy::push() {
    if (!rigidBody) {
        // Looked up on the first push and kept from then on.
        body = collider.node().getInParents<Body>();
        shapesBody = body && body->node().get<Collider>() == &collider;
    }
    const Build wanted{collider.shape, collider.layer, collider.meets, collider.isTrigger,
                       body && body->isSimulated()};
    const btTransform place = placementOf(collider);
    const bool moved = !rigidBody || !(place == placement);
    // Set before rebuild(), which starts the new body from it.
    placement = place;

    if (!rigidBody || wanted != built) {
        rebuild(wanted);
    } else if (moved) {
        // A jump rather than a motion, so it adds no velocity. The bounding box is refreshed by
        // hand, because the world does not refresh those of static objects.
        rigidBody->setCenterOfMassTransform(placement);
        world.updateSingleAabb(rigidBody.get());
    }
    rigidBody->setRestitution(collider.bounce);
    rigidBody->setFriction(collider.friction);
    if (isDynamic()) pushVelocities();
}

void PhysicsProxy::pull() {
    if (!rigidBody || !isDynamic()) return;
    // A walker's speed is not read back, so being pushed aside does not turn into velocity.
    if (!body->isWalker) {
        body->linear = fromBullet(rigidBody->getLinearVelocity());
        body->angular = fromBullet(rigidBody->getAngularVelocity());
    }

    const btTransform& now = rigidBody->getCenterOfMassTransform();
    Node& node = body->node();
    if (body->isWalker) {
        // How far the step moved the walker sideways, added to wherever its node is.
        const vec3 shove = withY(fromBullet(now.getOrigin() - placement.getOrigin()), 0);
        if (shove != vec3(0)) node.move(shove);
    } else {
        const btQuaternion turn = now.getRotation();
        // The rotation goes first, because the next line turns the centre by it. With no turn, a
        // centre of (0, 1, 0) and a body at height 3 put the node at height 2.
        node.setRotation({turn.w(), turn.x(), turn.y(), turn.z()});
        node.setPosition(fromBullet(now.getOrigin()) - node.rotation() * collider.centre);
    }
    placement = now;
}

std::optional<float> PhysicsProxy::longestSafeStep() const {
    if (!rigidBody || !isDynamic() || !body->isFast) return std::nullopt;
    const float speed = glm::length(body->linear);
    // A body at rest sets no limit, and would divide by zero.
    if (speed == 0) return std::nullopt;

    btVector3 low;
    btVector3 high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    // The smallest half extent over the speed: a sphere of radius 0.5 at 20 units a second gives
    // 0.025 seconds.
    return high[high.minAxis()] / speed;
}

// Needs an earlier push(), which makes the body and shape used here.
std::optional<RayHit> PhysicsProxy::hitBetween(vec3 from, vec3 to) const {
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(to);
    btVector3 low;
    btVector3 high;
    btVector3 normal;
    btScalar reach = 1;
    rigidBody->getAabb(low, high);
    // A cheap test against the bounding box, before the exact one against the shape.
    if (!btRayAabb(start, end, low, high, reach, normal)) return std::nullopt;

    btCollisionWorld::ClosestRayResultCallback result(start, end);
    const btQuaternion noTurn = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(noTurn, start), btTransform(noTurn, end), rigidBody.get(),
                                    shape.get(), placement, result);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    // The fraction runs from 0 at `from` to 1 at `to`, so 0.25 of a 40 unit ray is a distance of
    // 10.
    return RayHit{collider, fromBullet(result.m_hitPointWorld),
                  result.m_closestHitFraction * glm::distance(from, to)};
}

void PhysicsProxy::rebuild(const Build& wanted) {
    if (rigidBody) world.removeRigidBody(rigidBody.get());
    // Comes before the calls to isDynamic(), which reads it.
    built = wanted;
    shape = std::visit(ShapeMaker{}, built.shape);

    // A mass of 0 makes the body static in Bullet. Mass, drag, gravity and the walker switch are
    // read just here, so later changes wait for the next rebuild.
    btRigidBody::btRigidBodyConstructionInfo info(isDynamic() ? body->mass : 0, nullptr, shape.get());
    info.m_startWorldTransform = placement;
    if (isDynamic()) {
        shape->calculateLocalInertia(body->mass, info.m_localInertia);
        info.m_linearDamping = dampingFor(body->drag);
        info.m_angularDamping = dampingFor(body->angularDrag);
    }
    rigidBody = std::make_unique<btRigidBody>(info);
    // Comes before the body is added, because adding it can already ask the pair filter, which
    // finds the proxy through this pointer.
    rigidBody->setUserPointer(this);
    world.addRigidBody(rigidBody.get());
    if (!isDynamic()) return;

    rigidBody->forceActivationState(DISABLE_DEACTIVATION);
    // Comes after the body is added, because adding it gives it the world's gravity.
    if (!body->usesGravity || body->isWalker) rigidBody->setGravity({0, 0, 0});
    if (body->isWalker) {
        rigidBody->setLinearFactor({1, 0, 1});
        rigidBody->setAngularFactor(0);
    }
}

void PhysicsProxy::pushVelocities() {
    if (body->isWalker) body->linear = body->angular = vec3(0);
    rigidBody->setLinearVelocity(toBullet(body->linear));
    rigidBody->setAngularVelocity(toBullet(body->angular));
    rigidBody->applyTorqueImpulse(toBullet(std::exchange(body->pendingAngularImpulse, vec3(0))));

    // Read back from Bullet, because the impulse may have changed the spin.
    const btVector3 spin = rigidBody->getAngularVelocity();
    if (spin.length() > body->maxSpin) rigidBody->setAngularVelocity(spin.normalized() * body->maxSpin);
}

} // namespace drovana
