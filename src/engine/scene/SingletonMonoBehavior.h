// A component that exists once. `Instance()` finds it in the scene or creates an object named
// after the type to carry it; a second one destroys itself (and its object) with a warning.
#pragma once

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace dg {

template <class T>
class SingletonMonoBehavior : public dg::Component {
 public:
  static T* Instance() {
    T* cached = _Instance.Get();
    if (!cached || cached->IsDestroyed()) {
      cached = dg::Scene::Current().template FindObjectOfType<T>();
      if (!cached) {
        auto* go = dg::GameObject::Create(std::string(T::kTypeName));
        cached = go->template AddComponent<T>();
      }
      _Instance = cached;
    }
    return cached;
  }

 protected:
  // Subclasses call this first from their own Awake; false means this copy is going away.
  bool AwakeSingleton() {
    if (Instance() != static_cast<T*>(this)) {
      dg::Log::Warning("has instance destory " + std::string(T::kTypeName));
      dg::GameObject::Destroy(gameObject());
      return false;
    }
    return true;
  }
  void Awake() override { AwakeSingleton(); }

 private:
  static inline dg::Weak<T> _Instance;
};

}  // namespace dg
