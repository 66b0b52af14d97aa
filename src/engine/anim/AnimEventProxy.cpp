// Forwarding animation events and parameters between game code and the animator.
#include "engine/anim/AnimEventProxy.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace dg {

// Passes an animator's events to one callback, and parameter changes the other way. Each setter
// looks the animator up afresh through animator(), so no pointer can go stale, and does nothing
// when there is none.
void AnimEventProxy::AnimEvent(int value) {
  if (callback_) callback_(value);
}

Animator* AnimEventProxy::animator() const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
  if (auto* a = go->GetComponent<Animator>()) return a;
  return go->GetComponentInChildren<Animator>(true);
}

void AnimEventProxy::SetTrigger(std::string_view name) {
  if (auto* a = animator()) a->SetTrigger(name);
}
void AnimEventProxy::SetBool(std::string_view name, bool value) {
  if (auto* a = animator()) a->SetBool(name, value);
}
void AnimEventProxy::SetInteger(std::string_view name, int value) {
  if (auto* a = animator()) a->SetInteger(name, value);
}
void AnimEventProxy::SetFloat(std::string_view name, float value) {
  if (auto* a = animator()) a->SetFloat(name, value);
}
// Parameters return to their defaults too, so values set through this proxy must be set again.
void AnimEventProxy::Rebind() {
  if (auto* a = animator()) a->Rebind();
}

}  // namespace dg
