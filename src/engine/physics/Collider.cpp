/*
 * Keeps a collider in the current physics world for as long as it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace drovana {

void Collider::onEnable() {
    PhysicsWorld::current().add(*this);
}

void Collider::onDisable() {
    PhysicsWorld::current().remove(*this);
}

} // namespace drovana
