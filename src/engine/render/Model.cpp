/*
 * Submits the mesh with a copy of its material, or nothing if either is absent.
 */
#include "engine/render/Model.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace drovana {

void Model::draw(DrawList& list) const {
    if (mesh && material) list.addMesh(mesh, *material, node().pose(), skin.get());
}

} // namespace drovana
