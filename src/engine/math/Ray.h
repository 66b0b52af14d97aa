// A half-line from an origin along a unit direction (camera picks, physics casts).
#pragma once

#include "engine/math/Vector3.h"

namespace dg {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace dg
