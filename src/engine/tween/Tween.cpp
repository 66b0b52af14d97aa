// Tween handle operations, each a no-op once the tween is gone.
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace dg {

// A null state leaves both numbers at 0, which is the empty handle.
Tween::Tween(TweenState* state) {
  if (state) {
    slot_ = state->slot;
    serial_ = state->serial;
  }
}

TweenState* Tween::state() const {
  // NextSerial counts up from 1, so serial 0 marks an empty handle, which returns here without
  // needing a current engine.
  if (serial_ == 0) return nullptr;
  return TweenManager::Current().Resolve(slot_, serial_);
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* t = state()) t->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Both fields change together because Update counts delayLeft down while Nest adds delay to the
  // child's insertion time. Once started, neither may change.
  if (auto* t = state(); t && !t->started) t->delay = t->delayLeft = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* t = state(); t && !t->started) {
    // A child has to have a finite length inside its sequence; Nest applies the same rule to loops
    // set before nesting.
    if (t->parent && loops < 0) loops = 1;
    // For example -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
    t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* t = state()) t->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (auto* t = state()) {
    t->targetId = target;
    // targetId is only compared as an address; the token is what TargetGone asks, so the object
    // itself is not touched after it is freed. Null clears both.
    t->targetLife = target ? target->lifeToken() : nullptr;
  }
  return *this;
}

Tween& Tween::SetLink(const GameObject* go) {
  if (auto* t = state()) {
    t->linkId = go;
    t->linkLife = go ? go->lifeToken() : nullptr;
  }
  return *this;
}

Tween& Tween::SetLookAt(float lookAhead) {
  // Zero is valid and faces along the path at the current point; any negative value becomes -1,
  // which leaves the rotation alone.
  if (auto* t = state(); t && t->kind == TweenKind::Path) t->lookAhead = lookAhead < 0 ? -1 : lookAhead;
  return *this;
}

Tween& Tween::OnStart(Callback cb) {
  if (auto* t = state()) t->onStart = std::move(cb);
  return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
  if (auto* t = state()) t->onUpdate = std::move(cb);
  return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
  if (auto* t = state()) t->onStepComplete = std::move(cb);
  return *this;
}
Tween& Tween::OnComplete(Callback cb) {
  if (auto* t = state()) t->onComplete = std::move(cb);
  return *this;
}
Tween& Tween::OnKill(Callback cb) {
  if (auto* t = state()) t->onKill = std::move(cb);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* t = state()) TweenManager::Current().Kill(*t, complete);
}

void Tween::Pause() {
  // RunItems advances children without looking at their playing flag, so a nested tween keeps its
  // flag and follows its sequence.
  if (auto* t = state(); t && !t->parent) t->playing = false;
}
void Tween::Play() {
  if (auto* t = state(); t && !t->parent) t->playing = true;
}
void Tween::TogglePause() {
  if (auto* t = state(); t && !t->parent) t->playing = !t->playing;
}

bool Tween::IsActive() const { return state() != nullptr; }
bool Tween::IsPlaying() const {
  auto* t = state();
  return t && t->playing;
}
float Tween::Duration(bool includeLoops) const {
  auto* t = state();
  if (!t) return 0;
  return includeLoops ? t->FullDuration() : t->duration;
}
float Tween::Elapsed() const {
  auto* t = state();
  return t ? t->position : 0;
}
float Tween::PathLength() const {
  auto* t = state();
  // Startup builds the path from the target's position at that moment, after any delay, so there
  // is no length to report earlier.
  return t && t->kind == TweenKind::Path && t->started ? t->path.length() : 0;
}

}  // namespace dg
