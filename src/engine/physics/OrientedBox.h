// A box in world space: centre, three unit axes and half extents, with its bounding box,
// and the exact tests physics needs (ray entry, box overlap, point inside).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dg {

struct OrientedBox {
  Vector3 center;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;
  Vector3 min, max;  // axis-aligned bounds

  void Set(const Vector3& c, const Quaternion& rotation, const Vector3& halfExtents);
  bool Contains(const Vector3& p) const;
  // Entry distance along the unit direction `dir`, or false when the ray misses, starts inside
  // or enters beyond `maxDistance`. `normal` is the entered face's outward normal.
  bool Ray(const Vector3& origin, const Vector3& dir, float maxDistance, float& t, Vector3& normal) const;
  // Separating-axis test of two boxes; touching faces count as overlapping.
  static bool Overlap(const OrientedBox& a, const OrientedBox& b);
};

}  // namespace dg
