/*
 * Runs Bullet over the proxies of the enabled colliders. advance() runs the physics hooks, then
 * splits the time into steps; each step pushes the nodes in, simulates, pulls the results out and
 * reports contacts. Contacts are found by comparing the touching pairs of this step with
 * `contacts`, the list left by the last one. Rays push the colliders they test first, so they see
 * nodes where they are now. Proxies, contacts and equally distant hits keep an order based on when
 * colliders were added, not on memory addresses.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/PhysicsProxy.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

// The sweep and prune broadphase works within fixed bounds, and clamps boxes that lie beyond them.
constexpr float kWorldExtent = 500; // units from the origin
constexpr unsigned short kMaxColliders = 512;
constexpr int kMaxStepsPerTick = 16;
constexpr float kTouchingGap = 0.005F; // units; keeps a resting contact from flickering

// Bullet asks when two bounding boxes begin to overlap and keeps the pair while they do. A change
// to what canTouch() reads must therefore take the body out and add it again, as a rebuild does.
class PairFilter : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return PhysicsProxy::canTouch(PhysicsProxy::of(*static_cast<btCollisionObject*>(a->m_clientObject)),
                                      PhysicsProxy::of(*static_cast<btCollisionObject*>(b->m_clientObject)));
    }
};

class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        // Exact however large the box is, which the general test is not.
        boxAndSphere.m_swapped = true;
        registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAndBox);
        registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAndSphere);
    }

    // The pair filter has decided already; Bullet would skip a trigger and a body that is moved by code.
    bool needsCollision(const btCollisionObject* /*a*/, const btCollisionObject* /*b*/) override {
        return true;
    }

    // Pairs refused here still get contact points, which reportContacts() relies on, but the
    // solver does not see them.
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return PhysicsProxy::canPush(PhysicsProxy::of(*a), PhysicsProxy::of(*b));
    }

private:
    // The dispatcher keeps pointers to these two, so they must live as long as it does.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxAndSphere;
};

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet sets both pools aside up front, and its defaults are larger than this world needs.
    info.m_defaultMaxPersistentManifoldPoolSize = kMaxColliders;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kMaxColliders;
    return info;
}

// Bullet keeps points for shapes that are merely close, so a manifold alone is no contact. An
// impulse counts even across a wider gap, because a quick bounce can part the shapes within the
// step: a gap of 0.02 touches with an impulse, but not without one.
bool isTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= kTouchingGap || point.getAppliedImpulse() > 0) return true;
    }
    return false;
}

} // namespace

// The order matters: the world points to the members above it, so it is made last and destroyed
// first.
struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher{&configuration};
    PairFilter filter;

    // Sweep and prune, because the order in which Bullet's tree finds pairs depends on memory addresses.
    btAxisSweep3 broadphase{btVector3(-1, -1, -1) * kWorldExtent, btVector3(1, 1, 1) * kWorldExtent,
                            kMaxColliders, nullptr, /*disableRaycastAccelerator=*/true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// A touching pair, known by its two serials with the smaller first. The listeners are kept with
// it, so an end goes to the nodes that the contact was gathered for.
struct PhysicsWorld::Contact {
    struct Side {
        Ref<Collider> collider;
        Ref<Node> listener;
    };

    std::pair<int, int> serials;
    Side first;
    Side second;

    bool operator<(const Contact& other) const { return serials < other.serials; }
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {
    simulation->world.setGravity({0, -kGravity, 0});
    // Bullet then refreshes the boxes of active bodies alone, and PhysicsProxy::push() does so for
    // those that code moves.
    simulation->world.setForceUpdateAllAabbs(false);
    simulation->world.getPairCache()->setOverlapFilterCallback(&simulation->filter);

    // Every overlap is undone by position alone; otherwise a bounce gains height from it.
    simulation->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

// Members go in reverse order, so the proxies take their bodies out of Bullet's world before the
// simulation is destroyed. It is defined here because the header does not know the types it
// destroys.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::advance(float seconds) {
    if (seconds <= 0) return;
    World::current().runPhysicsHooks();
    // Checked after the hooks, which may switch colliders on or off.
    if (proxies.empty()) return;

    // Must come before longestSafeStep(), which reads the built shape and the speed.
    pushAll();
    float longestStep = Time::kTickLength;
    for (const auto& proxy : proxies)
        longestStep = std::min(longestStep, proxy->longestSafeStep().value_or(1));
    // With a longestStep of 0.005, 0.02 seconds take 4 steps. The cap bounds the cost of a tick,
    // and beyond it the steps grow longer again.
    const int steps =
        static_cast<int>(std::clamp<float>(std::ceil(seconds / longestStep), 1, kMaxStepsPerTick));

    for (int step = 0; step < steps; ++step) {
        // The contact hooks of the step before may have moved nodes or changed colliders.
        if (step > 0) pushAll();
        // With 0 substeps Bullet takes one step of exactly this length, instead of saving up time
        // for steps of a fixed length.
        simulation->world.stepSimulation(seconds / static_cast<float>(steps), 0);
        for (const auto& proxy : proxies) proxy->pull();
        reportContacts();
    }
}

void PhysicsWorld::add(Collider& collider) {
    // 511 colliders fit, and the next is fatal.
    if (proxies.size() + 1 >= kMaxColliders) fatal("there are too many colliders");
    // Serials are not reused, so a collider that is switched off and on again counts as a new one,
    // and its contacts start afresh.
    proxies.push_back(std::make_unique<PhysicsProxy>(simulation->world, collider, ++proxiesMade));
}

void PhysicsWorld::remove(const Collider& collider) {
    // Dropped without a report, which is why switching a collider off gives no contact end.
    forgetContactsOf(collider);
    std::erase_if(proxies, [&](const auto& proxy) { return &proxy->collider == &collider; });
}

std::vector<RayHit> PhysicsWorld::hitsBetween(vec3 from, vec3 to, Layers layers) {
    std::vector<RayHit> hits;
    for (const auto& proxy : proxies) {
        if ((proxy->collider.layer & layers) == 0) continue;
        push(*proxy);
        if (const auto hit = proxy->hitBetween(from, to)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distances stay in the order in which their colliders were added.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsWorld::pushAll() {
    for (const auto& proxy : proxies) push(*proxy);
}

void PhysicsWorld::push(PhysicsProxy& proxy) {
    // Must come before push(), which makes the built shape match and so hides the change. If the
    // pair still touches after the next step, it is reported as a new contact.
    if (proxy.wasResized()) forgetContactsOf(proxy.collider);
    proxy.push();
}

void PhysicsWorld::forgetContactsOf(const Collider& collider) {
    std::erase_if(contacts, [&](const Contact& contact) {
        return contact.first.collider.get() == &collider || contact.second.collider.get() == &collider;
    });
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::gatherContacts() const {
    std::vector<Contact> found;
    for (int i = 0; i < simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(i);
        if (!isTouching(manifold)) continue;
        const PhysicsProxy* a = &PhysicsProxy::of(*manifold.getBody0());
        const PhysicsProxy* b = &PhysicsProxy::of(*manifold.getBody1());
        // Bullet may give the two bodies in either order, and a pair must compare equal from one
        // step to the next.
        if (a->serial > b->serial) std::swap(a, b);
        found.push_back({{a->serial, b->serial}, {a->collider, a->listener()}, {b->collider, b->listener()}});
    }
    // reportContacts() searches this list by halves, which needs it sorted.
    std::sort(found.begin(), found.end());
    return found;
}

// The hooks may switch colliders, which edits `contacts`, so this works on copies.
void PhysicsWorld::reportContacts() {
    const std::vector<Contact> now = gatherContacts();
    // Replaced before the first hook runs, so a collider that a hook removes is dropped from the
    // new list. If 1-2 and 1-3 touched before and 1-3 and 2-3 do now, then 1-2 ends first, 1-3
    // stays and 2-3 starts.
    const std::vector<Contact> before = std::exchange(contacts, now);
    for (const Contact& contact : before) {
        if (std::binary_search(now.begin(), now.end(), contact)) continue;
        report(contact, &Component::onContactEnd, &Component::onTriggerExit);
    }
    for (const Contact& contact : now) {
        if (std::binary_search(before.begin(), before.end(), contact)) {
            report(contact, &Component::onContactStay, &Component::onTriggerStay);
        } else {
            report(contact, &Component::onContactStart, &Component::onTriggerEnter);
        }
    }
}

void PhysicsWorld::report(const Contact& contact, Hook solidHook, Hook triggerHook) {
    Collider& first = *contact.first.collider;
    Collider& second = *contact.second.collider;
    // An earlier hook in the same round may have switched either one off.
    if (!first.isRunning() || !second.isRunning()) return;

    // One trigger is enough to make it a trigger event for both sides.
    const Hook hook = first.isTrigger || second.isTrigger ? triggerHook : solidHook;
    const auto tell = [hook](const Node& listener, Collider& other) {
        // By index, because a hook may add components.
        for (std::size_t i = 0; i < listener.components().size(); ++i) { // NOLINT(modernize-loop-convert)
            Component& component = *listener.components()[i];
            // Asked for each component in turn, because the hook before it may have switched it
            // off.
            if (component.isRunning()) (component.*hook)(other);
        }
    };
    tell(*contact.first.listener, second);
    tell(*contact.second.listener, first);
}

} // namespace drovana
