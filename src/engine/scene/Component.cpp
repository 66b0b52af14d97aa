// Delivering Awake and enable/disable as activity changes, and routines started by a component.
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace dg {

// Turns changes of activity into lifecycle hooks. SetEnabled, and the owning object when it
// attaches a component or its active flag changes, call SyncActivation, which compares the wanted
// state with what was last delivered and runs only the hooks that are due. Coroutines go to the
// current scene's runner, started with this component as their owner.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SyncActivation();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && gameObject_ && !gameObject_->IsDestroyed() &&
         gameObject_->activeInHierarchy();
}

void Component::SyncActivation() {
  if (destroyDelivered_ || !gameObject_) return;
  bool active = gameObject_->activeInHierarchy() && !gameObject_->IsDestroyed();
  if (active && !awoken_) {
    // Set before the call, so that an Awake which leads back here does not run a second time.
    awoken_ = true;
    Awake();
  }
  // Activity is asked for again because Awake may have deactivated the object, and then OnEnable
  // must not run.
  bool shouldEnable = active && enabled_ && !destroyRequested_ && gameObject_->activeInHierarchy();
  if (shouldEnable && !enableDelivered_) {
    enableDelivered_ = true;
    OnEnable();
  } else if (!shouldEnable && enableDelivered_) {
    enableDelivered_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  return Scene::Current().routines().Start(std::move(routine), std::move(name), this);
}
void Component::StopCoroutine(RoutineHandle handle) { Scene::Current().routines().Stop(handle); }
void Component::StopCoroutine(const Routine& routine) { Scene::Current().routines().Stop(routine); }
void Component::StopCoroutine(std::string_view name) { Scene::Current().routines().Stop(name, this); }
void Component::StopAllCoroutines() { Scene::Current().routines().StopAll(this); }

}  // namespace dg
