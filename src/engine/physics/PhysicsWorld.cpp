#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace dg {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  engine_.AddFrameSystem(FramePhase::Triggers, this);
  bodies_.reserve(256);
  contacts_.reserve(512);
  current_.reserve(512);
  events_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveFrameSystem(this);
  // Colliders may outlive the world at engine teardown; they must not call back into it.
  for (auto& b : bodies_)
    if (b.collider) {
      b.collider->world_ = nullptr;
      b.collider->slot_ = -1;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Register(BoxCollider& c) {
  if (c.world_ == this) return;
  if (c.world_) c.world_->Unregister(c);
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  Body& b = bodies_[slot];
  b.collider = &c;
  ++b.generation;
  b.dirty = true;
  c.world_ = this;
  c.slot_ = static_cast<int>(slot);
  ++count_;
  structureDirty_ = overlapsDirty_ = true;
}

void PhysicsWorld::Unregister(BoxCollider& c) {
  if (c.world_ != this || c.slot_ < 0) return;
  auto slot = static_cast<uint32_t>(c.slot_);
  Body& b = bodies_[slot];
  b.collider = nullptr;
  ++b.generation;
  free_.push_back(slot);
  c.world_ = nullptr;
  c.slot_ = -1;
  --count_;
  // Its contacts end silently: no Out for a collider that was disabled or deactivated.
  std::erase_if(contacts_, [slot](uint64_t k) { return uint32_t(k >> 32) == slot || uint32_t(k) == slot; });
  structureDirty_ = overlapsDirty_ = true;
}

void PhysicsWorld::MarkChanged(BoxCollider& c) {
  if (c.world_ != this || c.slot_ < 0) return;
  bodies_[static_cast<size_t>(c.slot_)].dirty = true;
  structureDirty_ = overlapsDirty_ = true;
}

void PhysicsWorld::Refresh(Body& b) {
  BoxCollider& c = *b.collider;
  Transform* tr = c.transform();
  b.box.Set(tr->TransformPoint(c.center_), tr->rotation(), Vector3::Scale(c.size_, tr->lossyScale()) * 0.5f);
  b.version = tr->worldVersion();
  b.dirty = false;
}

void PhysicsWorld::Sync() {
  uint32_t any = Transform::anyWorldVersion();
  if (any == syncedVersion_ && !structureDirty_) return;
  syncedVersion_ = any;
  bool changed = structureDirty_;
  for (auto& b : bodies_) {
    if (!b.collider) continue;
    if (b.dirty || b.collider->transform()->worldVersion() != b.version) {
      Refresh(b);
      changed = true;
    }
  }
  structureDirty_ = false;
  if (!changed) return;
  overlapsDirty_ = true;
  scratchItems_.clear();
  for (uint32_t i = 0; i < bodies_.size(); ++i)
    if (bodies_[i].collider) scratchItems_.push_back({bodies_[i].box.min, bodies_[i].box.max, i});
  tree_.Build(scratchItems_);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, TriggerQuery triggers) {
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  Sync();
  bool seeTriggers = triggers == TriggerQuery::Collide || (triggers == TriggerQuery::UseGlobal && queriesHitTriggers);
  int bestSlot = -1;
  Vector3 bestNormal;
  tree_.Ray(origin, dir, maxDistance, [&](uint32_t id, float& best) {
    const Body& b = bodies_[id];
    const BoxCollider& c = *b.collider;
    if (!seeTriggers && c.isTrigger_) return;
    if (!((1u << (c.gameObject()->layer() & 31)) & layerMask)) return;
    float t;
    Vector3 n;
    if (b.box.Ray(origin, dir, best, t, n) && (bestSlot < 0 || t < best)) {
      best = t;
      bestSlot = static_cast<int>(id);
      bestNormal = n;
    }
  });
  if (bestSlot < 0) return false;
  // The tree lowered its best distance to the hit; recompute it for the answer.
  const Body& b = bodies_[static_cast<size_t>(bestSlot)];
  float t = 0;
  Vector3 n;
  b.box.Ray(origin, dir, maxDistance, t, n);
  hit.collider = b.collider;
  hit.distance = t;
  hit.point = origin + dir * t;
  hit.normal = n;
  return true;
}

void PhysicsWorld::OnFrame(FramePhase) { UpdateTriggers(); }

void PhysicsWorld::UpdateTriggers() {
  Sync();
  if (!overlapsDirty_) return;  // nothing moved, joined or left: the contacts stand
  overlapsDirty_ = false;

  current_.clear();
  for (uint32_t i = 0; i < bodies_.size(); ++i) {
    const Body& t = bodies_[i];
    if (!t.collider || !t.collider->isTrigger_) continue;
    const GameObject* tgo = t.collider->gameObject();
    tree_.Overlaps(t.box.min, t.box.max, [&](uint32_t j) {
      if (j == i) return;
      const Body& o = bodies_[j];
      // Two triggers: count the pair once. A single object's own colliders never pair.
      if (o.collider->isTrigger_ && j < i) return;
      if (o.collider->gameObject() == tgo) return;
      if (OrientedBox::Overlap(t.box, o.box)) current_.push_back(Key(i, j));
    });
  }
  std::sort(current_.begin(), current_.end());

  // Merge-walk old and new contacts: new only is In, old only is Out.
  events_.clear();
  size_t a = 0, b = 0;
  auto push = [&](uint64_t key, TriggerEvent kind) {
    auto lo = uint32_t(key >> 32), hi = uint32_t(key);
    events_.push_back({lo, hi, bodies_[lo].generation, bodies_[hi].generation, kind});
  };
  while (a < contacts_.size() || b < current_.size()) {
    if (b == current_.size() || (a < contacts_.size() && contacts_[a] < current_[b])) {
      push(contacts_[a++], TriggerEvent::Out);
    } else if (a == contacts_.size() || current_[b] < contacts_[a]) {
      push(current_[b++], TriggerEvent::In);
    } else {
      ++a;
      ++b;
    }
  }
  contacts_.swap(current_);

  // Callbacks may disable, destroy or move colliders; each event checks that both ends are
  // still the colliders it was raised for.
  for (size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
}

void PhysicsWorld::Deliver(const Event& e) {
  auto valid = [&] {
    return bodies_[e.a].collider && bodies_[e.b].collider && bodies_[e.a].generation == e.genA &&
           bodies_[e.b].generation == e.genB;
  };
  if (!valid()) return;
  Notify(*bodies_[e.a].collider, e.kind, *bodies_[e.b].collider);
  if (!valid()) return;
  Notify(*bodies_[e.b].collider, e.kind, *bodies_[e.a].collider);
}

void PhysicsWorld::Notify(BoxCollider& self, TriggerEvent kind, BoxCollider& other) {
  GameObject* go = self.gameObject();
  // Index loop: a receiver may add components while we walk.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    auto* r = dynamic_cast<TriggerReceiver*>(c);
    if (!r || !c->isActiveAndEnabled()) continue;
    r->OnTrigger(kind, other);
    if (self.world_ == nullptr || other.world_ == nullptr) return;  // one of them left
  }
}

}  // namespace dg
