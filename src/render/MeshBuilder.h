// Builds the procedural meshes as indexed triangles (positions and normals), centred on the
// origin, every triangle counter-clockwise seen from outside so that back faces can be culled.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/MeshDesc.h"

namespace dg::render {

struct MeshVertex {
  float px, py, pz;
  float nx, ny, nz;
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle
};

// The geometry of `desc`, replacing what `out` held.
void BuildMesh(const MeshDesc& desc, MeshGeometry& out);

// Whether the shape encloses a volume, so that only its outside is ever seen (a plane is
// one-sided: it is drawn from both sides).
bool IsClosed(MeshShape shape);

}  // namespace dg::render
