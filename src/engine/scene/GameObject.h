// A named node of the scene: a transform, a tag, a layer, an active flag and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace dg {

class Scene;

class GameObject : public Object {
 public:
  // Creates an active object in the current scene, under `parent` (local values kept) or as a root.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Finds an active object by name, or by a path from a root ("Root/bg/btn_close"). Null if none.
  static GameObject* Find(std::string_view nameOrPath);
  // Copies a whole tree with its components. The copy's name gets "(Clone)"; under `parent`
  // it keeps the original's local values, as a root its world values.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // Destroys at the end of the current frame (children too). Safe on null and twice.
  static void Destroy(GameObject* go);
  static void Destroy(Component* component);
  // Marks a root object to survive scene unloads.
  static void DontDestroyOnLoad(GameObject* go);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Remembered until the active flag or the parent of this object or an ancestor changes, so
  // that walks over many objects (the frame's component list) do not climb every chain of
  // ancestors each time.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool IsDestroyed() const { return destroyRequested_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  // Adds a component; its Awake and OnEnable run at once if the object is active.
  // A Transform subtype (RectTransform) replaces the plain transform, keeping pose and children.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      ReplaceTransform(std::move(c));
    } else {
      Attach(std::move(c));
    }
    return raw;
  }
  // Attaches an already built component (prefab loading, copies).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parentObject())
      if (includeInactive || g->activeInHierarchy())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents(out);
    for (Transform* child : transform_->children()) child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene* scene, std::string name);

  void Attach(std::unique_ptr<Component> c);
  void ReplaceTransform(std::unique_ptr<Component> t);
  // Brings every component of this subtree in line with its activity; walks with its own
  // stack, so a deep tree cannot exhaust the thread's.
  void SyncSubtree();
  // The active flag or the parent of this object changed: what this subtree remembered of
  // its activity is stale. An object that remembers nothing has descendants that remember
  // nothing either (asking fills in every ancestor), so the walk stops there.
  void ForgetActivity();
  // activeInHierarchy, remembered so that asking for every object of a deep tree costs its
  // size, not its size times its depth.
  mutable bool activeCacheValid_ = false;
  mutable bool activeCache_ = false;
  // Creation order across the scene.
  uint64_t serial_ = 0;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool dontDestroyOnLoad_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace dg
