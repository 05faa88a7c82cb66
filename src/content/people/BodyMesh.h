#pragma once

// The skinned meshes of the people. They are drawn with a kit's picture.

#include "content/people/Looks.h"
#include "engine/render/Mesh.h"

namespace drovana {

// `number` is from 0 to 99.
MeshPtr athleteMesh(const Looks& looks, int number);

// An athlete whose bare skin is a white mesh of its own, for a material to give it its tone.
struct TwoPartMesh {
    MeshPtr dressed;
    MeshPtr skin;
};
TwoPartMesh twoPartAthleteMesh(Looks looks, int number);

MeshPtr dancerMesh(const Looks& looks);

} // namespace drovana
