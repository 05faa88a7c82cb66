#pragma once

// What rules and content ask of the loaded scene. Searches see active nodes only, in scene order.

#include <typeindex>

#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"

namespace drovana {

// A new root.
Node& createNode(std::string name);

// Builds a template of the catalog and runs its create and enable hooks. An unknown name is logged.
Ref<Node> instantiate(std::string_view templateName, Node* parent = nullptr);
Ref<Node> instantiateAt(std::string_view templateName, vec3 position);

Node* findWithTag(std::string_view tag);
std::vector<Ref<Node>> findAllWithTag(std::string_view tag);
Node* findWithName(std::string_view name);

// The first component on an active node that passes the test.
Component* findComponentIf(bool (*test)(const Component&));

template <class T>
T* findComponent() {
    return static_cast<T*>(findComponentIf([](const Component& c) { return !!dynamic_cast<const T*>(&c); }));
}

// The component of the first node with that tag, or null when either is missing.
template <class T>
T* findWithTag(std::string_view tag) {
    const Node* node = findWithTag(tag);
    return node ? node->get<T>() : nullptr;
}

const std::string& sceneName();
int sceneIndex();

// At the end of this tick.
void loadScene(std::string_view name);
void loadScene(int buildIndex);

// A few ticks from now, so that a loading overlay gets drawn.
void loadSceneSoon(std::string_view name);

// Called by a scene's builder: components of these types get their hooks first, in this order.
void declareHookOrder(std::vector<std::type_index> types);

template <class... Components>
void declareHookOrder() {
    declareHookOrder({typeid(Components)...});
}

} // namespace drovana
