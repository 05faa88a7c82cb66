#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace drovana {

class Collider;
class Node;

// A piece of behaviour or data on a Node. The world calls its hooks; docs/architecture.md gives their
// order within a tick.
class Component : public Tracked {
public:
    // Not yet set inside a constructor: do such work in onCreate().
    Node& node() const { return *owner; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable);

    // Enabled, on an active node, and created.
    bool isRunning() const { return running; }

    // Its onStart has run.
    bool hasStarted() const { return started; }

    // Runs a routine up to its first wait. It ends when this node is deactivated or destroyed.
    void run(Routine routine);
    void stopRoutines();

    // Calls back after `delay` seconds of game time, unless this component has been destroyed by then.
    void after(float delay, std::function<void()> callback);
    void cancelDelayedCalls();

    template <class Self>
    void after(float delay, void (Self::*method)()) {
        after(delay, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

private:
    friend class Node;
    friend class PhysicsWorld;
    friend class World;

    // The hooks that are called every tick. The default of each asks not to be called again.
    enum Phase : std::uint8_t { PhysicsStep, Frame, Animation, LateFrame, kPhaseCount };

    // Once, when the node is first active and its template has been wired completely.
    virtual void onCreate() {}
    virtual void onEnable() {}

    // Once, before the first frame in which this component runs.
    virtual void onStart() {}

    virtual void onPhysicsStep() { leave(PhysicsStep); }
    virtual void onFrame() { leave(Frame); }
    virtual void onAnimate() { leave(Animation); }
    virtual void onLateFrame() { leave(LateFrame); }

    virtual void onContactStart(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactEnd(Collider& /*other*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    // The whole game was suspended (a minimised window, a full-screen ad) or has resumed.
    virtual void onSuspend(bool /*suspended*/) {}

    // The program is about to end.
    virtual void onQuit() {}

    virtual void onDisable() {}

    // Only for a component that was created.
    virtual void onDestroy() {}

    void leave(Phase phase) { phases &= ~(1U << phase); }
    bool takesPart(Phase phase) const { return (phases & (1U << phase)) != 0; }

    // Runs whichever of the create, enable and disable hooks the present state calls for.
    void refresh();

    Node* owner = nullptr;
    std::uint64_t order = 0; // place among all components: the scene's declared rank, then creation
    unsigned phases = ~0U;
    bool enabled = true;
    bool wired = false;
    bool created = false;
    bool running = false;
    bool started = false;
};

} // namespace drovana
