// Behaviour attached to a GameObject, with the lifecycle hooks designers know:
// Awake when first active, OnEnable/OnDisable, Start before the first Update, OnDestroy at the
// end of the frame in which it was destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"

namespace dg {

class GameObject;
class Transform;

// Original → copy, filled while a tree is instantiated, so copied components can re-point
// references into their own tree.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = map.find(original);
    return it == map.end() ? original : static_cast<T*>(it->second);
  }
};

// The frame hooks a component type overrides, so that the scene's frame walk can pass over
// the many components that have nothing to run.
enum FrameHook : uint8_t { kHookStart = 1, kHookUpdate = 2, kHookLateUpdate = 4, kAllFrameHooks = 7 };

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyRequested_; }

  // The component's type name, as used by prefabs and by singleton scene objects.
  virtual std::string_view TypeName() const = 0;
  // A copy of this component's own settings, not yet attached to any object.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Which of Start, Update and LateUpdate this type overrides (DG_COMPONENT works it out).
  virtual uint8_t frameHooks() const { return kAllFrameHooks; }
  // Called on a fresh copy after the whole tree was copied.
  virtual void OnCloned(const CloneMap&) {}
  // Reads the settings a prefab gives this component (before it is attached). Unknown keys
  // are ignored; a value of the wrong kind throws nlohmann::json::exception.
  virtual void ReadProperties(const nlohmann::json&) {}

  template <class T>
  T* GetComponent() const;

  // Routines owned by this component stop when it is destroyed or deactivated.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(RoutineHandle handle);
  void StopCoroutine(const Routine& routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;

  // Delivers Awake/OnEnable/OnDisable so that they match the current state.
  void SyncActivation();

  GameObject* gameObject_ = nullptr;
  // Attachment order across the scene: with its object's, the order of the frame walk.
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool destroyDelivered_ = false;
};

}  // namespace dg

// Declares a component's type name and its copy; put it first in the class body.
#define DG_COMPONENT(Type)                                                                          \
 public:                                                                                            \
  static constexpr std::string_view kTypeName = #Type;                                              \
  std::string_view TypeName() const override { return kTypeName; }                                  \
  std::unique_ptr<::dg::Component> Clone() const override { return std::make_unique<Type>(*this); } \
  uint8_t frameHooks() const override {                                                             \
    using Plain = void (::dg::Component::*)();                                                      \
    return (std::is_same_v<decltype(&Type::Start), Plain> ? 0 : ::dg::kHookStart) |                 \
           (std::is_same_v<decltype(&Type::Update), Plain> ? 0 : ::dg::kHookUpdate) |               \
           (std::is_same_v<decltype(&Type::LateUpdate), Plain> ? 0 : ::dg::kHookLateUpdate);        \
  }                                                                                                 \
                                                                                                    \
 private:
