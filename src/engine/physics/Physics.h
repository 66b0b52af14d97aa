// Ray casts against the current engine's colliders.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace dg::Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The nearest hit within `maxDistance` on colliders whose layer is in `layerMask`; a ray that
// starts inside a collider does not hit that collider. Sees triggers unless told otherwise.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
             TriggerQuery triggers = TriggerQuery::UseGlobal);
inline bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                    uint32_t layerMask = Layers::All) {
  return Raycast(origin, direction, maxDistance, layerMask, hit);
}

}  // namespace dg::Physics
