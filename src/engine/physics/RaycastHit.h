// The answer of a ray cast: the nearest collider hit, how far along the ray, where, and the
// outward face normal there.
#pragma once

#include "engine/math/Vector3.h"

namespace dg {

class BoxCollider;
class Transform;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vector3 point;
  Vector3 normal;

  Transform* transform() const;
};

}  // namespace dg
