// The colliders of one engine: keeps their world boxes in step with their transforms, answers
// ray casts through a bounding-volume tree, and raises trigger events once per frame in the
// Triggers phase.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxTree.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerReceiver.h"

namespace dg {

class BoxCollider;

// Whether a query sees trigger colliders.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

class PhysicsWorld : public EngineService, public FrameSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();

  // The nearest collider on the ray within `maxDistance` whose layer is in `layerMask`. A
  // collider that contains the origin is not hit. False (hit untouched) when nothing is hit or
  // the direction is zero.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
               TriggerQuery triggers = TriggerQuery::UseGlobal);
  // Whether queries see triggers when they ask for the global setting (true by default).
  bool queriesHitTriggers = true;

  // Runs the trigger pass: compares this frame's overlaps with the last frame's and delivers
  // In and Out events.
  void OnFrame(FramePhase phase) override;
  void UpdateTriggers();

  int colliderCount() const { return count_; }
  // Pairs currently in contact (at least one of each pair a trigger).
  size_t contactCount() const { return contacts_.size(); }

  // For BoxCollider.
  void Register(BoxCollider& c);
  void Unregister(BoxCollider& c);
  void MarkChanged(BoxCollider& c);

 private:
  // The box comes first and a body fills whole cache lines: a ray test reads one line.
  struct alignas(64) Body {
    OrientedBox box;
    BoxCollider* collider = nullptr;
    uint32_t generation = 0;
    uint32_t version = 0;  // transform world version the box was computed at
    bool dirty = true;
    bool trigger = false;
    bool moved = false;  // box changed since the last trigger pass
  };
  struct Event {
    uint32_t a, b, genA, genB;
    TriggerEvent kind;
  };

  void Sync();
  void Refresh(uint32_t slot);
  void Deliver(const Event& e);
  static void Notify(BoxCollider& self, TriggerEvent kind, BoxCollider& other);
  static uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t{a} << 32 | b) : (uint64_t{b} << 32 | a); }

  Engine& engine_;
  std::vector<Body> bodies_;
  std::vector<uint32_t> free_;
  int count_ = 0;
  bool structureDirty_ = true;  // a collider joined or left: the tree is rebuilt
  bool bodiesDirty_ = true;     // a collider changed its settings
  uint32_t syncedVersion_ = 0;
  BoxTree tree_;
  std::vector<BoxTree::Item> scratchItems_;
  std::vector<uint32_t> moved_;
  // Sorted pair keys: this frame's contacts are last frame's untouched ones merged with the
  // pairs found around the colliders that moved.
  std::vector<uint64_t> contacts_, kept_, found_, merged_;
  std::vector<Event> events_;
};

}  // namespace dg
