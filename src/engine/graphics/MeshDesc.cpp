// Mesh shape names as templates write them.
#include "engine/graphics/MeshDesc.h"

namespace dg {

std::optional<MeshShape> MeshDesc::ShapeFromName(std::string_view n) {
  if (n == "Box") return MeshShape::Box;
  if (n == "RoundedBox") return MeshShape::RoundedBox;
  if (n == "Sphere") return MeshShape::Sphere;
  if (n == "Cylinder") return MeshShape::Cylinder;
  if (n == "Cone") return MeshShape::Cone;
  if (n == "Plane") return MeshShape::Plane;
  return std::nullopt;
}

}  // namespace dg
