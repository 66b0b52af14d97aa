// Collider bookkeeping, ray casts and the per-frame trigger pass.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace dg {

namespace {
// The last answer of Current(), so hot queries skip the service lookup. Cleared when that
// PhysicsWorld goes, so a later engine at the same address is looked up afresh.
Engine* g_cachedEngine = nullptr;
PhysicsWorld* g_cached = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  engine_.AddFrameSystem(FramePhase::Triggers, this);
  bodies_.reserve(256);
  for (auto* v : {&contacts_, &kept_, &found_, &merged_}) v->reserve(1024);
  events_.reserve(256);
  moved_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  if (g_cached == this) {
    g_cached = nullptr;
    g_cachedEngine = nullptr;
  }
  engine_.RemoveFrameSystem(this);
  // Colliders may outlive the world at engine teardown; they must not call back into it.
  for (auto& b : bodies_)
    if (b.collider) {
      b.collider->world_ = nullptr;
      b.collider->slot_ = -1;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
  Engine& engine = Engine::Current();
  if (&engine != g_cachedEngine || !g_cached) {
    g_cached = &engine.Service<PhysicsWorld>();
    g_cachedEngine = &engine;
  }
  return *g_cached;
}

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
  b.moved = false;
  b.trigger = c.isTrigger_;
  c.world_ = this;
  c.slot_ = static_cast<int>(slot);
  ++count_;
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(BoxCollider& c) {
  if (c.world_ != this || c.slot_ < 0) return;
  auto slot = static_cast<uint32_t>(c.slot_);
  Body& b = bodies_[slot];
  b.collider = nullptr;
  b.moved = false;
  ++b.generation;
  free_.push_back(slot);
  c.world_ = nullptr;
  c.slot_ = -1;
  --count_;
  // Its contacts end silently: no Out for a collider that was disabled or deactivated.
  std::erase_if(contacts_, [slot](uint64_t k) { return uint32_t(k >> 32) == slot || uint32_t(k) == slot; });
  std::erase(moved_, slot);
  structureDirty_ = true;
}

void PhysicsWorld::MarkChanged(BoxCollider& c) {
  if (c.world_ != this || c.slot_ < 0) return;
  Body& b = bodies_[static_cast<size_t>(c.slot_)];
  b.dirty = true;
  b.trigger = c.isTrigger_;
  bodiesDirty_ = true;
}

void PhysicsWorld::Refresh(uint32_t slot) {
  Body& b = bodies_[slot];
  BoxCollider& c = *b.collider;
  Transform* tr = c.transform();
  b.box.Set(tr->TransformPoint(c.center_), tr->rotation(), Vector3::Scale(c.size_, tr->lossyScale()) * 0.5f);
  b.version = tr->worldVersion();
  b.dirty = false;
  if (!b.moved) {
    b.moved = true;
    moved_.push_back(slot);
  }
}

void PhysicsWorld::Sync() {
  // A refitted tree keeps its shape, so queries walk the same nodes frame after frame; it is
  // rebuilt once movement has loosened it enough to slow them down.
  constexpr float kMaxLooseness = 1.25f;
  uint32_t any = Transform::anyWorldVersion();
  if (any == syncedVersion_ && !structureDirty_ && !bodiesDirty_) return;
  syncedVersion_ = any;
  bodiesDirty_ = false;
  bool rebuild = structureDirty_ || tree_.empty();
  bool refit = false;
  for (uint32_t i = 0; i < bodies_.size(); ++i) {
    Body& b = bodies_[i];
    if (!b.collider) continue;
    if (b.dirty || b.collider->transform()->worldVersion() != b.version) {
      Refresh(i);
      if (!rebuild) tree_.UpdateItem(i, b.box.min, b.box.max);
      refit = true;
    }
  }
  structureDirty_ = false;
  if (!rebuild && refit) {
    tree_.Refit();
    rebuild = tree_.looseness() > kMaxLooseness;
  }
  if (rebuild) {
    scratchItems_.clear();
    for (uint32_t i = 0; i < bodies_.size(); ++i)
      if (bodies_[i].collider) scratchItems_.push_back({bodies_[i].box.min, bodies_[i].box.max, i});
    tree_.Build(scratchItems_, static_cast<uint32_t>(bodies_.size()));
  }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, TriggerQuery triggers) {
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  Sync();
  bool seeTriggers = triggers == TriggerQuery::Collide || (triggers == TriggerQuery::UseGlobal && queriesHitTriggers);
  int bestSlot = -1;
  float bestT = 0;
  Vector3 bestNormal;
  tree_.Ray(origin, dir, maxDistance, [&](uint32_t id, float& best) {
    const Body& b = bodies_[id];
    if (!seeTriggers && b.trigger) return;
    float t;
    Vector3 n;
    if (!b.box.Ray(origin, dir, best, t, n)) return;
    // The layer is read now, so a layer change needs no bookkeeping.
    if (!((1u << (b.collider->gameObject()->layer() & 31)) & layerMask)) return;
    if (bestSlot >= 0 && t >= bestT) return;
    best = bestT = t;
    bestSlot = static_cast<int>(id);
    bestNormal = n;
  });
  if (bestSlot < 0) return false;
  hit.collider = bodies_[static_cast<size_t>(bestSlot)].collider;
  hit.distance = bestT;
  hit.point = origin + dir * bestT;
  hit.normal = bestNormal;
  return true;
}

void PhysicsWorld::OnFrame(FramePhase) { UpdateTriggers(); }

void PhysicsWorld::UpdateTriggers() {
  Sync();
  if (moved_.empty()) return;  // nothing moved or joined: the contacts stand

  // Contacts between colliders that did not move stand as they are.
  kept_.clear();
  for (uint64_t k : contacts_)
    if (!bodies_[uint32_t(k >> 32)].moved && !bodies_[uint32_t(k)].moved) kept_.push_back(k);
  // Pairs around every collider that moved; a pair of two moved ones is found once.
  found_.clear();
  for (uint32_t m : moved_) {
    const Body& mb = bodies_[m];
    const GameObject* mgo = mb.collider->gameObject();
    tree_.Overlaps(mb.box.min, mb.box.max, [&](uint32_t j) {
      if (j == m) return;
      const Body& o = bodies_[j];
      if (!mb.trigger && !o.trigger) return;
      if (o.moved && j < m) return;
      if (o.collider->gameObject() == mgo) return;  // an object's own colliders never pair
      if (OrientedBox::Overlap(mb.box, o.box)) found_.push_back(Key(m, j));
    });
  }
  for (uint32_t m : moved_) bodies_[m].moved = false;
  moved_.clear();
  std::sort(found_.begin(), found_.end());
  merged_.clear();
  std::merge(kept_.begin(), kept_.end(), found_.begin(), found_.end(), std::back_inserter(merged_));

  // Merge-walk old and new contacts: new only is In, old only is Out.
  events_.clear();
  auto push = [&](uint64_t key, TriggerEvent kind) {
    auto lo = uint32_t(key >> 32), hi = uint32_t(key);
    events_.push_back({lo, hi, bodies_[lo].generation, bodies_[hi].generation, kind});
  };
  size_t a = 0, b = 0;
  while (a < contacts_.size() || b < merged_.size()) {
    if (b == merged_.size() || (a < contacts_.size() && contacts_[a] < merged_[b])) {
      push(contacts_[a++], TriggerEvent::Out);
    } else if (a == contacts_.size() || merged_[b] < contacts_[a]) {
      push(merged_[b++], TriggerEvent::In);
    } else {
      ++a;
      ++b;
    }
  }
  contacts_.swap(merged_);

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
