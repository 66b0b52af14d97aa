#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace dg {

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
    awoken_ = true;
    Awake();
  }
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
  return Engine::Current().routines().Start(std::move(routine), std::move(name), this);
}
void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }
void Component::StopCoroutine(const Routine& routine) { Engine::Current().routines().Stop(routine); }
void Component::StopCoroutine(std::string_view name) { Engine::Current().routines().Stop(name, this); }
void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(this); }

}  // namespace dg
