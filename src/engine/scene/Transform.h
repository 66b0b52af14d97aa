// Position, rotation and scale in a parent chain, with ordered children and lookup by path.
// World values are cached and recomputed lazily when an ancestor changes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace dg {

class Transform : public Component {
  DG_COMPONENT(Transform)
 public:
  Transform() = default;
  // A copy keeps the local values; parent and children are not copied.
  Transform(const Transform& o);
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
  // World scale as the product of local scales (skew from rotated non-uniform parents is ignored).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
  void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
  // Turns so that +Z points at `worldTarget`.
  void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::up());

  Transform* parent() const { return parent_; }
  // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept,
  // otherwise the local values are. A parent inside this transform's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

  // Finds a descendant by a slash-separated path of child names ("a/b/c"), inactive ones
  // included; the first child with a matching name wins at each step. Null if none.
  Transform* Find(std::string_view path) const;

  // Increases whenever the world pose of this transform may have changed.
  uint32_t worldVersion() const { return worldVersion_; }
  // Increases whenever the world pose of any transform may have changed, so that caches over
  // many transforms (physics) can tell in O(1) that nothing moved.
  static uint32_t anyWorldVersion() { return anyWorldVersion_; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkWorldDirty();
  void UpdateWorld() const;
  std::vector<Transform*>& SiblingList();

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  mutable bool worldDirty_ = true;
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
  uint32_t worldVersion_ = 0;
  static inline uint32_t anyWorldVersion_ = 0;
};

}  // namespace dg
