// Builds the triangles of the procedural meshes (positions and normals), centred on the origin.
#pragma once

#include <vector>

#include "engine/graphics/MeshDesc.h"

namespace dg::render {

struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
};

// Appends the triangle list of `desc` to `out` (three vertices per triangle).
void BuildMesh(const MeshDesc& desc, std::vector<MeshVertex>& out);

}  // namespace dg::render
