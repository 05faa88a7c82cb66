#pragma once

#include "core/Singleton.h"
#include "engine/scene/Scene.h"
#include "platform/TypeName.h"

namespace drovana {

// Base of a component T of which one copy lives for the whole run.
template <class T>
class GenericSingletonClass : public Component {
public:
    static inline Ref<T> instance;

    // The copy, which is found in the scene or else made.
    static T& Instance() {
        if (!instance) instance = findComponent<T>();
        if (!instance) instance = createNode(typeName(typeid(T))).template add<T>();
        return *instance;
    }

protected:
    void onCreate() override {
        node().keepAcrossScenes();
        claimInstance(instance, static_cast<T&>(*this));
    }
};

} // namespace drovana
