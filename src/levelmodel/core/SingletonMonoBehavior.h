// The level model's scene-component singleton: `Instance()` finds the component in the scene or
// creates an object named after the type to carry it; a second copy destroys itself with a
// warning. The model sees the engine only, so it keeps its own copy of the game's pattern.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Varnel {

template <class T>
class SingletonMonoBehavior : public dg::Component {
 public:
  static T* Instance() {
    T* cached = instance_.Get();
    if (!cached || cached->IsDestroyed()) {
      cached = dg::Engine::Current().scene().template FindObjectOfType<T>();
      if (!cached) {
        auto* go = dg::GameObject::Create(std::string(T::kTypeName));
        cached = go->template AddComponent<T>();
      }
      instance_ = cached;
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
  static inline dg::Weak<T> instance_;
};

}  // namespace Varnel
