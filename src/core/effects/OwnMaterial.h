#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Node.h"

namespace drovana {

// Gives the node's Model a copy of its material, which an effect can then change alone. Null without a Model.
inline MaterialPtr takeOwnMaterial(Node& node) {
    auto* model = node.get<Model>();
    if (!model || !model->material) return nullptr;
    return model->material = makeMaterial(*model->material);
}

} // namespace drovana
