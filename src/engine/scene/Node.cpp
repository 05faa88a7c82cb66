/*
 * Keeps the scene tree linked and tells the World when it changes. Nodes point at each other with
 * plain pointers while the World owns them, and setParent changes both sides of a link. Switching
 * or moving a node recomputes the cached active flag down its subtree, then refreshes the affected
 * components together. Destruction only marks a node here; the World takes it apart later.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

namespace drovana {

Node& Node::setTag(std::string tag) {
    ownTag = std::move(tag);
    World::current().noteTag();
    return *this;
}

Node& Node::root() {
    return parentNode ? parentNode->root() : *this;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= std::ssize(childNodes)) fatal("a node has no such child");
    return *childNodes[index];
}

Node& Node::addChild(std::string name) {
    Node& child = World::current().createNode(std::move(name));
    child.setParent(this);
    return child;
}

void Node::setParent(Node* parent) {
    if (parentNode) std::erase(parentNode->childNodes, this);
    parentNode = parent;
    if (parentNode) parentNode->childNodes.push_back(this);
    refreshActivity();
}

Node* Node::findNamed(std::string_view name) {
    if (this->name == name) return this;
    for (Node* child : childNodes) {
        if (Node* match = child->findNamed(name)) return match;
    }
    return nullptr;
}

void Node::setActive(bool on) {
    if (switchedOn == on) return;
    switchedOn = on;
    refreshActivity();
}

void Node::destroy() {
    doomed = true;
    World::current().noteDestruction();
}

bool Node::isBeingDestroyed() const {
    return doomed || (parentNode && parentNode->isBeingDestroyed());
}

vec3 Node::position() const {
    vec3 point = local.position;
    // Each step applies one ancestor's pose, nearest first, until the point is in world space.
    for (const Node* above = parentNode; above; above = above->parentNode)
        point = above->local.toOuter(point);
    return point;
}

void Node::setPosition(vec3 position) {
    local.position = parentNode ? parentNode->toLocal(position) : position;
}

void Node::setRotation(quat rotation) {
    // Solves parent * local = rotation for local. The conjugate equals the inverse for unit
    // quaternions only.
    local.rotation = parentNode ? glm::conjugate(parentNode->rotation()) * rotation : rotation;
}

void Node::turn(float degrees) {
    local.rotation = glm::normalize(local.rotation * rotationAbout(kUp, degrees));
}

void Node::lookAt(vec3 point) {
    const vec3 offset = point - position();
    // Closer than 0.00001 units, the offset gives no usable direction.
    if (glm::dot(offset, offset) > 1e-10F) setRotation(rotationFacing(offset));
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& attached = *ownComponents.emplace_back(std::move(component));
    // The owner must be set first, because adopt refreshes the component at once unless a
    // construction is under way.
    attached.owner = this;
    World::current().adopt(attached);
    return attached;
}

// The whole tree changes before any hook runs, so that a hook sees its children as they will be.
void Node::refreshActivity() {
    std::vector<Component*> affected;
    propagateActivity(affected);
    World::refreshInOrder(affected);
}

void Node::propagateActivity(std::vector<Component*>& affected) {
    const bool nowActive = switchedOn && !dismantled && (!parentNode || parentNode->active);
    // Children depend on this node only through its active flag, so an unchanged flag ends the
    // descent.
    if (active == nowActive) return;
    active = nowActive;
    for (const auto& component : ownComponents) affected.push_back(component.get());
    for (Node* child : childNodes) child->propagateActivity(affected);
}

} // namespace drovana
