/*
 * Forwards the scene functions to the current World, which holds the state. Tag searches walk the
 * World's list of tagged nodes, while searches by name or component walk all its nodes. A scene
 * load is only recorded as a request here, and World::loadRequestedScene carries it out.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace drovana {
namespace {

// loadRequestedScene counts this down once per call: 12 calls pass and the 13th loads.
constexpr int kOverlayTicks = 12;

void requestScene(std::string_view name, int ticksToWait) {
    World& world = World::current();
    world.requestScene(world.catalog().indexOfScene(name), ticksToWait);
}

} // namespace

Node& createNode(std::string name) {
    return World::current().createNode(std::move(name));
}

Ref<Node> instantiate(std::string_view templateName, Node* parent) {
    return World::current().instantiate(templateName, parent);
}

Ref<Node> instantiateAt(std::string_view templateName, vec3 position) {
    Ref<Node> made;
    // The outer construct holds the hooks back until the position is set. Without it they would
    // run inside instantiate, before the node has been moved.
    World::current().construct([&] {
        made = instantiate(templateName);
        if (made) made->setPosition(position);
    });
    return made;
}

Node* findWithTag(std::string_view tag) {
    for (Node* node : World::current().taggedNodes()) {
        // The list holds only nodes with a non-empty tag, so searching for an empty tag finds
        // nothing.
        if (node->isActive() && node->hasTag(tag)) return node;
    }
    return nullptr;
}

std::vector<Ref<Node>> findAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    for (Node* node : World::current().taggedNodes()) {
        if (node->isActive() && node->hasTag(tag)) found.emplace_back(node);
    }
    return found;
}

Node* findWithName(std::string_view name) {
    for (const auto& node : World::current().nodes()) {
        if (node->isActive() && node->name == name) return node.get();
    }
    return nullptr;
}

Component* findComponentIf(bool (*test)(const Component&)) {
    for (const auto& node : World::current().nodes()) {
        if (!node->isActive()) continue;
        for (const auto& component : node->components()) {
            if (test(*component)) return component.get();
        }
    }
    return nullptr;
}

const std::string& sceneName() {
    return World::current().sceneName();
}

int sceneIndex() {
    return World::current().sceneIndex();
}

void loadScene(std::string_view name) {
    requestScene(name, 0);
}

void loadScene(int buildIndex) {
    World::current().requestScene(buildIndex, 0);
}

void loadSceneSoon(std::string_view name) {
    requestScene(name, kOverlayTicks);
}

void declareHookOrder(std::vector<std::type_index> types) {
    World::current().declareHookOrder(std::move(types));
}

} // namespace drovana
