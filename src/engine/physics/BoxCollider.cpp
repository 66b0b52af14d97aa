// Box collider settings and joining or leaving the physics world.
#include "engine/physics/BoxCollider.h"

#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace dg {

// Keeps a collider's settings and its membership of a physics world in step. Enabling registers
// it, disabling or destroying it unregisters it, and a setter that really changes a value marks it
// so the world recomputes its box at the next sync. A copy leaves the world pointer and slot at
// their defaults, since the slot belongs to the source.
BoxCollider::BoxCollider(const BoxCollider& o)
    : Component(o), center_(o.center_), size_(o.size_), isTrigger_(o.isTrigger_) {}

BoxCollider::~BoxCollider() {
  if (world_) world_->Unregister(*this);
}

void BoxCollider::Changed() {
  if (world_) world_->MarkChanged(*this);
}

void BoxCollider::SetCenter(const Vector3& c) {
  if (center_ == c) return;
  center_ = c;
  Changed();
}

void BoxCollider::SetSize(const Vector3& s) {
  if (size_ == s) return;
  size_ = s;
  Changed();
}

void BoxCollider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Changed();
}

OrientedBox BoxCollider::worldBox() const {
  OrientedBox box;
  Transform* tr = transform();
  if (!tr) return box;
  // The box stores half extents: size 2 at scale 3 gives 3 either side of the centre.
  box.Set(tr->TransformPoint(center_), tr->rotation(), Vector3::Scale(size_, tr->lossyScale()) * 0.5f);
  return box;
}

void BoxCollider::ReadProperties(const nlohmann::json& j) {
  JsonValues::Read(j, "center", center_);
  JsonValues::Read(j, "size", size_);
  JsonValues::Read(j, "isTrigger", isTrigger_);
}

void BoxCollider::OnEnable() { PhysicsWorld::Current().Register(*this); }

void BoxCollider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace dg
