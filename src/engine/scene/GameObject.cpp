#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace dg {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().scene().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().scene().Find(nameOrPath); }

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  return Engine::Current().scene().Instantiate(original, parent);
}

void GameObject::Destroy(GameObject* go) {
  if (go) go->scene_->Destroy(go);
}

void GameObject::Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->scene_->Destroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  go->transform_->root()->gameObject()->dontDestroyOnLoad_ = true;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parentObject())
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++activityVersion_;
  SyncSubtree();
}

GameObject* GameObject::parentObject() const {
  return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SyncSubtree() {
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncActivation();
  for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->gameObject()->SyncSubtree();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  if (dynamic_cast<Transform*>(raw)) {
    ReplaceTransform(std::move(component));
  } else {
    Attach(std::move(component));
  }
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  raw->SyncActivation();
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> t) {
  auto* next = static_cast<Transform*>(t.get());
  next->gameObject_ = this;
  if (transform_) {
    Transform* old = transform_;
    next->localPosition_ = old->localPosition_;
    next->localRotation_ = old->localRotation_;
    next->localScale_ = old->localScale_;
    next->parent_ = old->parent_;
    next->children_ = std::move(old->children_);
    for (Transform* c : next->children_) c->parent_ = next;
    auto& siblings = old->SiblingList();
    for (auto& s : siblings)
      if (s == old) s = next;
    components_[0] = std::move(t);
  } else {
    components_.insert(components_.begin(), std::move(t));
  }
  transform_ = next;
  next->MarkWorldDirty();
  next->SyncActivation();
}

}  // namespace dg
