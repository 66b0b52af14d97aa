// A procedural mesh described by its shape and a few numbers; the backend builds the
// vertices once per distinct description and shares them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector3.h"

namespace dg {

enum class MeshShape { Box, RoundedBox, Sphere, Cylinder, Cone, Plane };

struct MeshDesc {
  MeshShape shape = MeshShape::Box;
  // Box, rounded box and plane: full extents (a plane lies in XZ and uses x and z). Sphere,
  // cylinder and cone: x is the diameter, y the height (spheres use x only).
  Vector3 size{1, 1, 1};
  float radius = 0.1f;  // rounded box corner radius
  int segments = 16;    // around the axis for round shapes

  bool operator==(const MeshDesc&) const = default;
  static std::optional<MeshShape> ShapeFromName(std::string_view name);
};

}  // namespace dg
