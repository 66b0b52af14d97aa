// An oriented box collider: centre and size in the object's local space, following its
// transform (position, rotation, scale). Takes part in ray casts and trigger overlaps while
// enabled on an active object; the object's layer and tag apply.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace dg {

class PhysicsWorld;

class BoxCollider : public Component {
  DG_COMPONENT(BoxCollider)
 public:
  BoxCollider() = default;
  // A copy has the settings only; it joins a world when it is enabled.
  BoxCollider(const BoxCollider& o);
  ~BoxCollider() override;

  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& c);
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& s);
  bool isTrigger() const { return isTrigger_; }
  // Changing the flag keeps the current contacts; the next trigger pass re-evaluates them.
  void SetTrigger(bool trigger);

  // The collider's box in world space now.
  OrientedBox worldBox() const;

  // "center" and "size" ([x, y, z]) and "isTrigger".
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();

  Vector3 center_{};
  Vector3 size_{1, 1, 1};
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
};

}  // namespace dg
