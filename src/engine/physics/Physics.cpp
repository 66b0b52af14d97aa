// Ray casts against the current engine's physics world.
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"

namespace dg {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

namespace Physics {

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
             TriggerQuery triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

}  // namespace Physics
}  // namespace dg
