#pragma once

#include <array>
#include <optional>
#include <typeindex>

#include "engine/scene/Catalog.h"
#include "engine/scene/Node.h"
#include "platform/Current.h"

namespace drovana {

// Owns the nodes of the loaded scene and those kept across loads, and calls their components' hooks.
// Rules and content use it through Scene.h; the Engine drives it.
class World : public Current<World> {
public:
    explicit World(Catalog catalog) : contents(std::move(catalog)) {}
    ~World();

    const Catalog& catalog() const { return contents; }

    // In scene order, which is the order of creation.
    const std::vector<std::unique_ptr<Node>>& nodes() const { return allNodes; }
    const std::vector<Node*>& taggedNodes();

    Node& createNode(std::string name);
    Node* instantiate(std::string_view templateName, Node* parent);

    // Holds back the hooks of all that `build` makes until it has returned.
    void construct(const std::function<void()>& build);

    void declareHookOrder(std::vector<std::type_index> types) { hookOrder = std::move(types); }

    // The build index and name of the loaded scene; -1 and empty before the first.
    int sceneIndex() const { return loadedScene; }
    const std::string& sceneName() const;

    // Replaces any earlier request.
    void requestScene(int index, int ticksToWait);

    // Suspensions nest: the game runs again when each has been lifted.
    void suspend();
    void resume();
    bool isSuspended() const { return suspensions > 0; }

    bool hasPendingStarts() const { return !awaitingStart.empty(); }

    // The steps of a tick.
    void runStartHooks();
    void runPhysicsHooks() { runPhase(Component::PhysicsStep, &Component::onPhysicsStep); }
    void runFrameHooks() { runPhase(Component::Frame, &Component::onFrame); }
    void runAnimationHooks() { runPhase(Component::Animation, &Component::onAnimate); }
    void runLateHooks() { runPhase(Component::LateFrame, &Component::onLateFrame); }
    void destroyDoomed();
    void loadRequestedScene();

private:
    friend class Component;
    friend class Node;

    struct SceneRequest {
        int index;
        int ticksToWait;
    };

    static void sortInOrder(std::vector<Component*>& components);
    static void refreshInOrder(std::vector<Component*>& components);

    void adopt(Component& component);
    void awaitStart(Component& component) { awaitingStart.push_back(&component); }
    void noteTag() { tagsChanged = true; }
    void noteDestruction() { hasDoomed = true; }

    void assignOrder(Component& component);
    void runPhase(Component::Phase phase, void (Component::*hook)());
    void notifyRunning(const std::function<void(Component&)>& notify);
    void dismantleDoomed();
    void forgetDismantled();

    Catalog contents;
    std::vector<std::unique_ptr<Node>> allNodes;
    std::vector<Node*> tagged;
    std::vector<std::type_index> hookOrder;

    std::vector<Component*> underConstruction;
    std::vector<Component*> awaitingStart;
    std::array<std::vector<Component*>, Component::kPhaseCount> participants;

    std::optional<SceneRequest> request;
    int loadedScene = -1;
    int constructions = 0;
    int suspensions = 0;
    std::uint64_t componentsMade = 0;
    bool hasDoomed = false;
    bool tagsChanged = false;
};

} // namespace drovana
