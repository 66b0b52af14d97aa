// Creating, finding, copying and destroying objects, and the update and late update passes.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace dg {

namespace {
// Owns the scene's objects and takes them from creation or cloning through the frame passes to
// their freeing. Destroy only marks and queues; FlushDestroyed later delivers the hooks, cuts
// objects off by clearing scene_ and frees them in one sweep. Components with frame hooks sit
// sorted in hooked_, from which Update copies those taking part into frameList_, so hooks may add
// components while it runs. A std::exception from a start, update or destroy hook is logged here,
// and the pass moves on to the next component.
void LogThrow(const Component* c, const char* hook, const std::exception& e) {
  Log::Error(std::string(c->TypeName()) + "." + hook + " on '" + c->gameObject()->name() + "' failed: " + e.what());
}
}  // namespace

Scene::Scene(RoutineRunner& routines) : routines_(routines) {
  objects_.reserve(256);
  frameList_.reserve(256);
  hooked_.reserve(256);
}

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
  GameObject* go = objects_.back().get();
  auto t = std::make_unique<Transform>();
  go->transform_ = t.get();
  t->gameObject_ = go;
  // The Transform is component 0. Instantiate starts its component loops at 1 and relies on this.
  go->components_.push_back(std::move(t));
  // A new object is first listed as a root, even when a parent is given: SetParent takes it out of
  // the list that matches its current parent, which is roots_ while there is none.
  AddRoot(go->transform_);
  go->transform_->SyncActivation();
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

// A slash makes it a path from a root: "/Canvas/Panel" splits into root "Canvas" and rest "Panel",
// and roots sharing a name are tried in turn. For "/Canvas" the rest is empty, so the root itself
// is found. Without a slash, objects at any depth are compared in creation order. Both ways return
// only objects active in the hierarchy.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* r : roots_) {
      GameObject* go = r->gameObject();
      if (go->name() != rootName || go->IsDestroyed()) continue;
      if (Transform* t = r->Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  for (auto& go : objects_)
    if (!go->destroyRequested_ && go->name() == nameOrPath && go->activeInHierarchy()) return go.get();
  return nullptr;
}

// Works in three passes: copy the tree with an inactive root, let the copied components see the
// finished map, then give the root its real active flag.
GameObject* Scene::Instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the original object is null");
    return nullptr;
  }
  CloneMap map;
  std::vector<GameObject*> made;

  // Build the copy while its root is inactive, so no hook sees a half-made tree.
  auto copyTree = [&](auto& self, const GameObject* src, Transform* under, bool isRoot) -> GameObject* {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, src->name_)));
    GameObject* go = objects_.back().get();
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    // Only the root is held inactive, which is enough to keep the whole tree inactive; descendants
    // take their own flag straight away.
    go->activeSelf_ = isRoot ? false : src->activeSelf_;
    auto t = src->transform_->Clone();
    auto* tr = static_cast<Transform*>(t.get());
    tr->gameObject_ = go;
    go->transform_ = tr;
    go->components_.push_back(std::move(t));
    tr->parent_ = under;
    if (under) {
      under->children_.push_back(tr);
    } else {
      AddRoot(tr);
    }
    tr->MarkWorldDirty();
    map.map[src] = go;
    map.map[src->transform_] = tr;
    made.push_back(go);
    for (size_t i = 1; i < src->components_.size(); ++i) {
      const Component* c = src->components_[i].get();
      if (c->destroyRequested_) continue;
      auto cc = c->Clone();
      map.map[c] = cc.get();
      // The owner must be set before AddToFrameWalk, which sorts by the owner's serial.
      cc->gameObject_ = go;
      go->components_.push_back(std::move(cc));
      AddToFrameWalk(go->components_.back().get());
    }
    for (Transform* child : src->transform_->children_)
      if (!child->gameObject()->destroyRequested_) self(self, child->gameObject(), tr, false);
    return go;
  };
  GameObject* copy = copyTree(copyTree, original, parent, true);
  copy->name_ += "(Clone)";
  // Without a parent the copy takes over the original's world position and rotation. An original
  // at local (1,0,0) under an unrotated, unscaled parent at (5,0,0) gives a root at (6,0,0). Scale
  // stays the local one.
  if (!parent) {
    copy->transform_->localPosition_ = original->transform_->position();
    copy->transform_->localRotation_ = original->transform_->rotation();
    copy->transform_->MarkWorldDirty();
  }
  // Waits until the whole tree is copied, so the map already holds each copied object and
  // component, including those made later than the one being called.
  for (GameObject* go : made)
    for (size_t i = 1; i < go->components_.size(); ++i) go->components_[i]->OnCloned(map);
  copy->activeSelf_ = original->activeSelf_;
  copy->ForgetActivity();
  copy->SyncSubtree();
  return copy;
}

// The whole subtree is marked at once, so Find and the frame passes skip it from now on, but only
// its top is queued. The memory stays valid until FlushDestroyed.
void Scene::Destroy(GameObject* go) {
  if (!go || go->destroyRequested_) return;
  auto mark = [](auto& self, GameObject* g) -> void {
    g->destroyRequested_ = true;
    for (Transform* c : g->transform_->children_) self(self, c->gameObject());
  };
  mark(mark, go);
  destroyQueue_.push_back(go);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  if (component == component->gameObject()->transform()) {
    Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  component->destroyRequested_ = true;
  componentDestroyQueue_.push_back(component);
}

void Scene::DeliverDisableAndDestroy(Component* c) {
  try {
    if (c->enableDelivered_) {
      // Cleared before the hook runs, so OnDisable is not delivered a second time.
      c->enableDelivered_ = false;
      c->OnDisable();
    }
    // Set before OnDestroy, so DeliverDestroy passes over this component if it is reached again.
    c->destroyDelivered_ = true;
    if (c->awoken_) c->OnDestroy();
  } catch (const std::exception& e) {
    LogThrow(c, "OnDestroy", e);
  }
}

// An object's components hear of it before its children's do. The loops go by index and read the
// size anew, since a hook may add components or children.
void Scene::DeliverDestroy(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->destroyDelivered_) continue;
    c->destroyRequested_ = true;
    DeliverDisableAndDestroy(c);
  }
  for (size_t i = 0; i < go->transform_->children_.size(); ++i)
    DeliverDestroy(go->transform_->children_[i]->gameObject());
}

void Scene::DestroyNow(GameObject* go) {
  go->destroyRequested_ = true;
  // Hooks run while the subtree is still linked and still has its scene; the unlinking below comes
  // after.
  DeliverDestroy(go);
  Transform* t = go->transform_;
  if (t->parent_) {
    std::erase(t->parent_->children_, t);
    t->parent_ = nullptr;
    go->ForgetActivity();
  } else {
    RemoveRoot(t);
  }
  // Whole subtree leaves the scene; freed in one sweep.
  auto unlink = [](auto& self, Transform* tr) -> void {
    for (Transform* c : tr->children_) self(self, c);
    tr->children_.clear();
    tr->gameObject()->scene_ = nullptr;
  };
  unlink(unlink, t);
  hasDeadObjects_ = true;
}

void Scene::RemoveRoot(Transform* t) { std::erase(roots_, t); }

void Scene::FlushDestroyed() {
  // Destroy hooks may destroy more; keep going until the queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Goes by index because a destroy hook can queue further components and move the vector.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
      Component* c = componentDestroyQueue_[i];
      GameObject* go = c->gameObject();
      if (!go->scene_ || go->destroyRequested_) continue;  // goes with its object
      DeliverDisableAndDestroy(c);
      // hooked_ holds raw pointers, so the component must leave it before the next line frees it.
      RemoveFromFrameWalk(c);
      std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
      GameObject* go = destroyQueue_[i];
      // A child queued before its parent may already have gone with it.
      if (go->scene_) DestroyNow(go);
    }
    destroyQueue_.clear();
  }
  if (hasDeadObjects_) {
    // This must come before objects_ is swept: the test reads each component's object, which that
    // sweep frees.
    std::erase_if(hooked_, [](const Component* c) { return c->gameObject()->scene_ == nullptr; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->scene_ == nullptr; });
    hasDeadObjects_ = false;
  }
}

// Only the root's flag counts; a marked child goes with its unmarked root. Objects are freed
// before this returns, so it must not be called from a frame hook, while frameList_ still points
// at components.
void Scene::Unload() {
  std::vector<Transform*> doomed;
  for (Transform* r : roots_)
    if (!r->gameObject()->dontDestroyOnLoad_) doomed.push_back(r);
  for (Transform* r : doomed) Destroy(r->gameObject());
  FlushDestroyed();
}

void Scene::DestroyAll() {
  // Destroy hooks may create new roots, so this repeats until none are left. Roots marked to
  // survive an unload go too.
  while (!roots_.empty()) {
    std::vector<Transform*> all = roots_;
    for (Transform* r : all) Destroy(r->gameObject());
    FlushDestroyed();
  }
  hooked_.clear();
  objects_.clear();
}

// Frame walk order: the objects' creation order, then each object's components in order.
bool Scene::WalksBefore(const Component* a, const Component* b) {
  const uint64_t ga = a->gameObject()->serial_, gb = b->gameObject()->serial_;
  return ga != gb ? ga < gb : a->serial_ < b->serial_;
}

void Scene::AddToFrameWalk(Component* c) {
  // The serial is needed before the search below, which compares by it.
  c->serial_ = NextSerial();
  if (c->frameHooks() == 0 || c == c->gameObject()->transform_) return;
  // Nearly always the newest object's; an older object's new component goes into its place.
  if (hooked_.empty() || WalksBefore(hooked_.back(), c)) {
    hooked_.push_back(c);
  } else {
    // With (object, component) serials (2,10) and (5,11) listed, a new component 12 on object 2
    // lands between them.
    hooked_.insert(std::upper_bound(hooked_.begin(), hooked_.end(), c, WalksBefore), c);
  }
}

// A component without frame hooks was not listed; the search then meets another one or the end,
// and nothing is erased.
void Scene::RemoveFromFrameWalk(Component* c) {
  auto it = std::lower_bound(hooked_.begin(), hooked_.end(), c, WalksBefore);
  if (it != hooked_.end() && *it == c) hooked_.erase(it);
}

template <class Fn>
void Scene::ForEachComponent(Fn&& fn) {
  frameList_.clear();
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (go->destroyRequested_ || !go->activeInHierarchy()) continue;
    for (auto& c : go->components_)
      if (c.get() != go->transform_ && c->enabled_ && !c->destroyRequested_) frameList_.push_back(c.get());
  }
  for (size_t i = 0; i < frameList_.size(); ++i) {
    Component* c = frameList_[i];
    if (!c->isActiveAndEnabled()) continue;
    fn(c);
  }
}

void Scene::Update() {
  // Who takes part is settled before anyone runs: what is added or enabled meanwhile begins
  // next frame.
  frameList_.clear();
  for (Component* c : hooked_) {
    GameObject* go = c->gameObject_;
    if (go->destroyRequested_ || !go->activeInHierarchy()) continue;
    if (c->enabled_ && !c->destroyRequested_) frameList_.push_back(c);
  }
  for (size_t i = 0; i < frameList_.size(); ++i) {
    Component* c = frameList_[i];
    if (!c->isActiveAndEnabled()) continue;
    try {
      if (!c->started_) {
        // Set before the call, so a Start that throws is not tried again next frame. That
        // component misses this frame's Update but still gets LateUpdate.
        c->started_ = true;
        c->Start();
        // Start may have disabled or destroyed its own component.
        if (!c->isActiveAndEnabled()) continue;
      }
      c->Update();
    } catch (const std::exception& e) {
      LogThrow(c, "Update", e);
    }
  }
  // LateUpdate walks the same components (frameList_ is rebuilt only by the next call).
  for (size_t i = 0; i < frameList_.size(); ++i) {
    Component* c = frameList_[i];
    // A component that was listed but inactive when its turn came has not started; if it has
    // become active since, it waits for Start next frame.
    if (!c->isActiveAndEnabled() || !c->started_) continue;
    try {
      c->LateUpdate();
    } catch (const std::exception& e) {
      LogThrow(c, "LateUpdate", e);
    }
  }
}

void Scene::SendApplicationFocus(bool focus) {
  ForEachComponent([focus](Component* c) { c->OnApplicationFocus(focus); });
}

void Scene::SendApplicationQuit() {
  ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace dg
