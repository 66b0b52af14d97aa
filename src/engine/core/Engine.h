// The engine instance: scene, clock, routines, store and the fixed order of one frame.
//
// A frame (Step) is: Input → Update (start-up component, managers, components) → Tweens →
// Routines → Triggers → Late (deferred destruction, then end-of-frame work such as the store
// flush). Systems from other modules join a phase through AddFrameSystem.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace dg {

enum class FramePhase { Input, Update, Tweens, Routines, Triggers, Late, Count };

// A per-frame system (tweens, physics triggers, the store flush...).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnFrame(FramePhase phase) = 0;
};

// A per-engine module (tween manager, physics world...), created on first use by
// Engine::Service<T>() and destroyed with its engine, newest first.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  // The current engine, created on first use.
  static Engine& Current();
  // Tears the current engine down (objects destroyed, routines stopped) and starts a fresh one.
  static Engine& Reset();
  // Tears the current engine down without starting another.
  static void Shutdown();

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  RoutineRunner& routines() { return routines_; }
  Store& store() { return store_; }

  // The engine's one T, created on first use with T(Engine&). T derives from EngineService.
  template <class T>
  T& Service() {
    for (auto& [type, service] : services_)
      if (type == std::type_index(typeid(T))) return static_cast<T&>(*service);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    services_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
  }

  // Runs one frame of `dt` real seconds.
  void Step(float dt);
  // In each phase the engine's own work (scene update, routines, deferred destruction) runs
  // first, then the added systems in the order they were added. Not owned.
  void AddFrameSystem(FramePhase phase, FrameSystem* system);
  void RemoveFrameSystem(FrameSystem* system);

  // Application events, delivered to every component of the scene.
  void SendApplicationFocus(bool focus);
  // Delivers OnApplicationQuit once; later calls do nothing.
  void Quit();
  bool quitting() const { return quitting_; }

 private:
  void RunSystems(FramePhase phase);

  Clock clock_;
  RoutineRunner routines_;
  Store store_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
  std::vector<FrameSystem*> systems_[static_cast<int>(FramePhase::Count)];
  bool quitting_ = false;
};

// Read-only view of the current engine's clock, for game code.
namespace Time {
inline float deltaTime() { return Engine::Current().clock().deltaTime(); }
inline float unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime(); }
inline double time() { return Engine::Current().clock().time(); }
inline double unscaledTime() { return Engine::Current().clock().unscaledTime(); }
inline float timeScale() { return Engine::Current().clock().timeScale(); }
inline void SetTimeScale(float s) { Engine::Current().clock().SetTimeScale(s); }
inline int64_t frameCount() { return Engine::Current().clock().frameCount(); }
}  // namespace Time

}  // namespace dg
