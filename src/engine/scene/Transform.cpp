// Lazy world pose, parenting that can keep the world pose, sibling order and finding by path.
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace dg {

namespace {
// Treats the local position, rotation and scale as the source and works out the world pose only
// when it is read. Changes mark the whole subtree dirty, and UpdateWorld refreshes the ancestors
// before the transform itself. Setters for world values convert into the parent's space and go
// through the local setters. A transform is listed either among its parent's children or among the
// scene's roots; SiblingList picks that list for the methods that re-parent or reorder.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
// An axis scaled to zero gives 0 instead of infinity: (6,4,2) by (2,0,1) is (3,0,2).
Vector3 SafeDiv(const Vector3& a, const Vector3& b) {
  return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)};
}
}  // namespace

// The cached pose keeps its defaults, with worldDirty_ true, so the copy computes its own on first
// read.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

Transform::~Transform() = default;

// Does not stop at a transform that is already dirty, because worldVersion_ must rise with each
// change. Moving a parent with two leaf children adds 1 to each of their versions and 3 to the
// shared counter.
void Transform::MarkWorldDirty() {
  ++worldVersion_;
  ++anyWorldVersion_;
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkWorldDirty();
}

void Transform::UpdateWorld() const {
  // Marking reaches all descendants, so a clean transform has clean ancestors and its cache can be
  // used as it is.
  if (!worldDirty_) return;
  if (parent_) {
    parent_->UpdateWorld();
    worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    // The parent's scale applies first, then its rotation, then its position. Local (3,0,0) under
    // an unrotated parent at (10,0,0) with scale 2 gives (16,0,0).
    worldPosition_ = parent_->worldPosition_ +
                     parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
  }
  worldDirty_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkWorldDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  MarkWorldDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkWorldDirty();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}
Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}
// Undoes TransformPoint in reverse order: position, rotation, then scale.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  UpdateWorld();
  return SafeDiv(Quaternion::Inverse(worldRotation_) * (world - worldPosition_), worldScale_);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
  Vector3 dir = worldTarget - position();
  // A target within about a millionth of a unit gives no usable direction, so the rotation is
  // kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

// A root needs an object that still belongs to a scene, as the scene holds its list.
std::vector<Transform*>& Transform::SiblingList() {
  return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

// The walk starts at this transform, so it counts as its own child; SetParent uses that to refuse
// itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: a transform cannot become a child of itself or of its own descendant: " +
               gameObject()->name());
    return;
  }
  // The world pose is read before relinking, since afterwards it would be worked out from the new
  // parent.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();

  std::erase(SiblingList(), this);
  parent_ = parent;
  // The same call now yields the new parent's list, or the roots, because parent_ has changed.
  SiblingList().push_back(this);
  gameObject()->ForgetActivity();

  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = (Quaternion::Inverse(parent_->rotation()) * wr).normalized();
      // World scale 6 under a parent of world scale 2 becomes local scale 3.
      localScale_ = SafeDiv(ws, parent_->lossyScale());
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  MarkWorldDirty();
  gameObject()->SyncSubtree();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->SiblingList();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  std::erase(list, this);
  // The transform is already out of the list, so the size is a valid last place. Moving A to 2 in
  // A, B, C leaves B, C and gives B, C, A; 99 is also cut to 2, and -5 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  auto& list = SiblingList();
  std::erase(list, this);
  list.push_back(this);
}

// An empty path gives this transform, and empty parts are skipped, so "a//b" equals "a/b". There
// is no going back: if two children are named "a" and only the second holds "b", "a/b" finds
// nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject()->name() == part && !c->gameObject()->IsDestroyed()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace dg
