// One ball-body look: the procedural mesh and its material, swapped in per colour.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshDesc.h"

struct BallMesh {
  dg::MeshDesc mesh;
  dg::Material material;
};
