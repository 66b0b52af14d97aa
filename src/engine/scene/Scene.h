// Owns every GameObject. Runs the update phase, and destroys what was destroyed at frame end.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineRunner.h"

namespace dg {

class Scene {
 public:
  // The scene of the current engine. Defined by the engine (engine/core), which owns the
  // scene and sits above it; the scene names its owner's accessor without depending on it.
  static Scene& Current();

  // `routines` runs the routines of this scene's components.
  explicit Scene(RoutineRunner& routines);
  ~Scene();
  RoutineRunner& routines() { return routines_; }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Transform* parent);
  void Destroy(GameObject* go);
  void Destroy(Component* component);

  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  GameObject* Find(std::string_view nameOrPath) const;

  // First live component of type T in creation order, inactive objects included.
  template <class T>
  T* FindObjectOfType(bool includeInactive = true) const {
    for (auto& go : objects_) {
      if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
      if (auto* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // The update phase: Start (once) and Update of every active, enabled component, in object
  // creation order; then LateUpdate. Components added during the phase begin next frame.
  // A component that throws is logged and the phase goes on.
  void Update();
  // The late phase: destroys everything destroyed during the frame.
  void FlushDestroyed();
  // Destroys every root not marked to survive, at once.
  void Unload();
  // Destroys everything at once (engine teardown).
  void DestroyAll();

  void SendApplicationFocus(bool focus);
  void SendApplicationQuit();

 private:
  friend class GameObject;
  RoutineRunner& routines_;
  friend class Transform;
  void DestroyNow(GameObject* go);
  void DeliverDestroy(GameObject* go);
  // OnDisable (if it was enabled), then OnDestroy (if it was awoken); a throw is logged.
  static void DeliverDisableAndDestroy(Component* c);
  void AddRoot(Transform* t) { roots_.push_back(t); }
  void RemoveRoot(Transform* t);
  uint64_t NextSerial() { return ++serials_; }
  // Components with a frame hook to run, kept in the frame walk's order.
  void AddToFrameWalk(Component* c);
  void RemoveFromFrameWalk(Component* c);
  static bool WalksBefore(const Component* a, const Component* b);
  template <class Fn>
  void ForEachComponent(Fn&& fn);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<Component*> frameList_;
  // Every live component that overrides Start, Update or LateUpdate, by (object, component)
  // creation order, active or not: the frame walk filters these alone.
  std::vector<Component*> hooked_;
  uint64_t serials_ = 0;
  bool hasDeadObjects_ = false;
};

}  // namespace dg
