#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace drovana {

// An object of the scene: a name, a place in space and in the tree, and components.
class Node final : public Tracked {
public:
    std::string name;

    // Placement within the parent. On a widget, the offset from its laid-out place, and its turn and scale.
    Pose local;

    const std::string& tag() const { return ownTag; }
    bool hasTag(std::string_view tag) const { return ownTag == tag; }
    Node& setTag(std::string tag);

    // The template that this node is the root of; otherwise empty.
    const std::string& templateName() const { return madeFrom; }

    Node* parent() const { return parentNode; }
    Node& root();
    const std::vector<Node*>& children() const { return childNodes; }
    Node& child(int index) const;
    Node& addChild(std::string name);

    // Becomes the last child, or a root, and keeps its local pose.
    void setParent(Node* parent);

    // Depth first by exact name, this node first, active or not.
    Node* findNamed(std::string_view name);

    // Switched on, and so are all its parents.
    bool isActive() const { return active; }
    bool isSwitchedOn() const { return switchedOn; }
    void setActive(bool on);

    // Takes effect at the end of the tick, children included.
    void destroy();
    bool isBeingDestroyed() const;

    // Applies to this node's whole tree.
    void keepAcrossScenes() { root().kept = true; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component of this type, or null.
    template <class T>
    T* get() const {
        for (const auto& component : ownComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Depth first, this node first, active or not.
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const Node* child : childNodes) {
            if (T* match = child->getInChildren<T>()) return match;
        }
        return nullptr;
    }

    // This node first, then upwards.
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parentNode ? own : parentNode->getInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

    // Placement in the world.
    Pose pose() const { return parentNode ? parentNode->pose() * local : local; }
    vec3 position() const;
    quat rotation() const { return parentNode ? parentNode->rotation() * local.rotation : local.rotation; }
    vec3 forward() const { return rotation() * kForward; }
    vec3 right() const { return rotation() * kRight; }
    vec3 toLocal(vec3 worldPoint) const { return pose().toInner(worldPoint); }
    vec3 toWorld(vec3 localPoint) const { return pose().toOuter(localPoint); }

    void setPosition(vec3 position);
    void setRotation(quat rotation);
    void move(vec3 offset) { setPosition(position() + offset); }

    // About the node's own vertical axis; positive goes right.
    void turn(float degrees);

    // Pitches too. A point at the node's own position changes nothing.
    void lookAt(vec3 point);

private:
    friend class World;

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& attach(std::unique_ptr<Component> component);
    void refreshActivity();
    void propagateActivity(std::vector<Component*>& affected);

    std::string ownTag;
    std::string madeFrom;
    Node* parentNode = nullptr;
    std::vector<Node*> childNodes;
    std::vector<std::unique_ptr<Component>> ownComponents;
    bool switchedOn = true;
    bool active = true;
    bool kept = false;
    bool doomed = false;
    bool dismantled = false;
};

} // namespace drovana
