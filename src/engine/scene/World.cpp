/*
 * Owns the nodes and decides when their components' hooks run. New components gather in
 * underConstruction until the outermost construct ends, then get their order and are refreshed.
 * Starting moves components from awaitingStart into the participant lists, which the phases of a
 * tick walk. Destruction runs the last hooks while all nodes still exist, then drops the plain
 * pointers from those lists and frees the nodes.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "platform/Log.h"

namespace drovana {

World::~World() {
    notifyRunning([](Component& component) { component.onQuit(); });
    // An onDestroy hook may create nodes that are not doomed, so the rounds go on until none is
    // left.
    while (!allNodes.empty()) {
        for (const auto& node : allNodes) node->destroy();
        destroyDoomed();
    }
}

const std::vector<Node*>& World::taggedNodes() {
    // Rebuilt only after a tag was set or nodes were freed; otherwise the earlier list still
    // holds.
    if (std::exchange(tagsChanged, false)) {
        tagged.clear();
        for (const auto& node : allNodes) {
            if (!node->tag().empty()) tagged.push_back(node.get());
        }
    }
    return tagged;
}

Node& World::createNode(std::string name) {
    // Node's constructor is private, so std::make_unique could not call it. The node keeps its
    // address when allNodes grows.
    return *allNodes.emplace_back(new Node(std::move(name)));
}

Node* World::instantiate(std::string_view templateName, Node* parent) {
    const Catalog::Template* source = contents.findTemplate(templateName);
    if (!source) {
        Log::error("There is no template \"{}\"", templateName);
        return nullptr;
    }
    Node& root = parent ? parent->addChild(source->name) : createNode(source->name);
    root.madeFrom = source->name;
    if (source->isScreen()) Log::info("Opening the screen {}", source->name);
    construct([&] { source->build(root); });
    return &root;
}

void World::construct(const std::function<void()>& build) {
    ++constructions;
    build();
    // A nested construct leaves its components to the outermost one.
    if (--constructions > 0) return;

    // The list is emptied before the refresh, since hooks may construct more components.
    std::vector<Component*> made = std::exchange(underConstruction, {});
    for (Component* component : made) {
        assignOrder(*component);
        component->wired = true;
    }
    refreshInOrder(made);
}

const std::string& World::sceneName() const {
    static const std::string none;
    return loadedScene < 0 ? none : contents.scenes()[loadedScene].name;
}

void World::requestScene(int index, int ticksToWait) {
    if (index < 0 || index >= std::ssize(contents.scenes())) {
        Log::error("A scene that does not exist was requested");
        return;
    }
    request = {index, ticksToWait};
}

void World::suspend() {
    if (++suspensions == 1) notifyRunning([](Component& component) { component.onSuspend(true); });
}

void World::resume() {
    if (--suspensions == 0) notifyRunning([](Component& component) { component.onSuspend(false); });
}

void World::runStartHooks() {
    if (awaitingStart.empty()) return;
    // An onStart hook may queue further components, which then start in another round of this
    // call.
    while (!awaitingStart.empty()) {
        std::vector<Component*> starting = std::exchange(awaitingStart, {});
        sortInOrder(starting);
        for (Component* component : starting) {
            if (component->started || !component->running) continue;
            component->started = true;
            // Joins the list of every phase at first; runPhase drops it where takesPart says no.
            for (auto& list : participants) list.push_back(component);
            component->onStart();
        }
    }
    for (auto& list : participants) sortInOrder(list);
}

void World::destroyDoomed() {
    if (!hasDoomed) return;
    while (std::exchange(hasDoomed, false)) dismantleDoomed();
    forgetDismantled();
}

void World::loadRequestedScene() {
    if (!request || request->ticksToWait-- > 0) return;
    const int index = std::exchange(request, std::nullopt)->index;

    for (const auto& node : allNodes) {
        // Testing roots is enough: children count as doomed through their parents, and
        // keepAcrossScenes marks the root.
        if (!node->parent() && !node->kept) node->destroy();
    }
    destroyDoomed();

    loadedScene = index;
    Log::info("Loading the scene {}", sceneName());
    // Must precede the build, which may declare its own order. Ranks are assigned when construct
    // ends, after that declaration.
    hookOrder.clear();
    construct(contents.scenes()[index].build);
}

void World::sortInOrder(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, &Component::order);
}

void World::refreshInOrder(std::vector<Component*>& components) {
    sortInOrder(components);
    for (Component* component : components) component->refresh();
}

void World::adopt(Component& component) {
    construct([&] { underConstruction.push_back(&component); });
}

// Declared types come first, in the declared order; within a type, the earlier made comes first.
void World::assignOrder(Component& component) {
    constexpr unsigned kRankShift = 56;
    constexpr std::uint64_t kUndeclared = 255;
    const auto declared = std::ranges::find(hookOrder, std::type_index(typeid(component)));
    const std::uint64_t rank = declared == hookOrder.end() ? kUndeclared : declared - hookOrder.begin();
    // The rank fills the top 8 bits and the count the lower 56, so rank outweighs age. The fifth
    // component made, if of the second declared type, gets 1 << 56 | 5 and sorts before undeclared
    // types, which start at 255 << 56.
    component.order = rank << kRankShift | ++componentsMade;
}

void World::runPhase(Component::Phase phase, void (Component::*hook)()) {
    bool someLeft = false;
    // Creating or destroying nodes in a hook leaves this list alone: runStartHooks adds components
    // and forgetDismantled removes dead ones.
    for (Component* component : participants[phase]) {
        if (!component->running) continue;
        (component->*hook)();
        someLeft |= !component->takesPart(phase);
    }
    if (someLeft) std::erase_if(participants[phase], [phase](auto* c) { return !c->takesPart(phase); });
}

void World::notifyRunning(const std::function<void(Component&)>& notify) {
    // Collected first, because a hook may add nodes or components and so move the vectors being
    // walked.
    std::vector<Component*> listeners;
    for (const auto& node : allNodes) {
        for (const auto& component : node->components()) listeners.push_back(component.get());
    }
    for (Component* component : listeners) {
        if (component->running) notify(*component);
    }
}

// Runs the last hooks of the doomed nodes. They may doom or create others.
void World::dismantleDoomed() {
    std::vector<Node*> doomed;
    std::vector<Component*> components;
    for (const auto& node : allNodes) {
        if (node->dismantled || !node->isBeingDestroyed()) continue;
        doomed.push_back(node.get());
        for (const auto& component : node->components()) components.push_back(component.get());
    }
    // All flags change before any hook runs, so hooks see the whole doomed set as inactive. The
    // dismantled flag also stops propagateActivity from activating a node again.
    for (Node* node : doomed) {
        node->dismantled = true;
        node->active = false;
    }
    refreshInOrder(components);
    for (Component* component : components) {
        if (component->created) component->onDestroy();
    }
    hasDoomed |= !doomed.empty(); // a hook may have given a doomed node a new child
}

void World::forgetDismantled() {
    // Reads the component's node, so the lists must be purged before allNodes frees anything.
    const auto isGone = [](const Component* component) { return component->node().dismantled; };
    std::erase_if(awaitingStart, isGone);
    for (auto& list : participants) std::erase_if(list, isGone);

    for (const auto& node : allNodes) {
        Node* parent = node->parentNode;
        // Only a surviving parent needs its list mended; a dismantled one is freed along with its
        // list.
        if (node->dismantled && parent && !parent->dismantled) std::erase(parent->childNodes, node.get());
    }
    std::erase_if(allNodes, [](const auto& node) { return node->dismantled; });
    tagsChanged = true;
}

} // namespace drovana
