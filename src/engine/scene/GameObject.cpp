// Scene objects: activity, parents, components.
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace dg {

// Keeps a scene object's activity, components and transform consistent with each other. Creation,
// lookup, copying and destruction are passed on to a scene, while activity is worked out here from
// the ancestors' flags and cached. SetActive changes the flag, drops the subtree's cached answers
// and only then walks it to deliver hooks, because components read their activity through that
// cache.
GameObject::GameObject(Scene* scene, std::string name)
    : serial_(scene->NextSerial()), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Scene::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Scene::Current().Find(nameOrPath); }

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  return Scene::Current().Instantiate(original, parent);
}

void GameObject::Destroy(GameObject* go) {
  // Uses the scene that holds the object, not the current one as Create and Find do.
  if (go) go->scene_->Destroy(go);
}

void GameObject::Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->scene_->Destroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The flag lands on the root of the tree, so passing a child marks its root and not the child
  // itself.
  go->transform_->root()->gameObject()->dontDestroyOnLoad_ = true;
}

bool GameObject::activeInHierarchy() const {
  if (activeCacheValid_) return activeCache_;
  // Up to the nearest ancestor whose answer is known (or the root), then down again filling
  // in every object on the way.
  static thread_local std::vector<const GameObject*> chain;
  const size_t base = chain.size();
  bool active = true;
  for (const GameObject* g = this; g; g = g->parentObject()) {
    if (g->activeCacheValid_) {
      active = g->activeCache_;
      break;
    }
    chain.push_back(g);
  }
  // The chain runs from this object upwards, so it is read backwards. With an active root, an
  // inactive middle and an active leaf it caches true, false, false.
  for (size_t i = chain.size(); i-- > base;) {
    active = active && chain[i]->activeSelf_;
    chain[i]->activeCache_ = active;
    chain[i]->activeCacheValid_ = true;
  }
  chain.resize(base);
  return active;
}

void GameObject::ForgetActivity() {
  if (!activeCacheValid_) return;
  static thread_local std::vector<GameObject*> stack;
  const size_t base = stack.size();
  stack.push_back(this);
  while (stack.size() > base) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->activeCacheValid_ = false;
    for (Transform* child : go->transform_->children_)
      if (child->gameObject()->activeCacheValid_) stack.push_back(child->gameObject());
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ForgetActivity();
  SyncSubtree();
}

GameObject* GameObject::parentObject() const {
  return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SyncSubtree() {
  // Index loops: hooks may add components or children while we walk.
  auto syncComponents = [](GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) go->components_[i]->SyncActivation();
  };
  syncComponents(this);
  if (transform_->children_.empty()) return;
  // Depth first in sibling order, as a recursive walk would go. A hook that activates
  // something walks with its own stack.
  struct Step {
    GameObject* go;
    size_t next;
  };
  std::vector<Step> stack{{this, 0}};
  while (!stack.empty()) {
    Step& top = stack.back();
    const auto& children = top.go->transform_->children_;
    if (top.next >= children.size()) {
      stack.pop_back();
      continue;
    }
    // The index moves on before the hooks and the push, since push_back may move the stack's
    // storage and leave `top` dangling.
    GameObject* child = children[top.next++]->gameObject();
    syncComponents(child);
    stack.push_back({child, 0});
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  // A ready-built transform has to take the place of the existing one; attached as an ordinary
  // component, it would leave transform_ pointing at the old one.
  if (dynamic_cast<Transform*>(raw)) {
    ReplaceTransform(std::move(component));
  } else {
    Attach(std::move(component));
  }
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component stored before SyncActivation, which does nothing without an
  // owner and may run Awake and OnEnable at once.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (scene_) scene_->AddToFrameWalk(raw);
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
    // The children still name the old transform as their parent, which is about to be freed.
    for (Transform* c : next->children_) c->parent_ = next;
    // The new transform takes over the old one's slot in the list, so the sibling order stays as
    // it was.
    auto& siblings = old->SiblingList();
    for (auto& s : siblings)
      if (s == old) s = next;
    // This destroys the old transform, so its pose, parent, children and sibling slot must have
    // been taken over by now.
    components_[0] = std::move(t);
  } else {
    // The first transform goes to the front, which is what lets a later replacement overwrite slot
    // 0.
    components_.insert(components_.begin(), std::move(t));
  }
  transform_ = next;
  next->MarkWorldDirty();
  next->SyncActivation();
}

}  // namespace dg
