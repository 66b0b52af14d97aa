// The per-frame tick of every enabled animator.
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace dg {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
  engine_.AddFrameSystem(FramePhase::Update, this);
  animators_.reserve(64);
}

AnimatorSystem::~AnimatorSystem() {
  engine_.RemoveFrameSystem(this);
  // Animators may outlive the system at engine teardown; they must not call back into it.
  for (Animator* a : animators_)
    if (a) a->system_ = nullptr;
}

AnimatorSystem& AnimatorSystem::Current() { return Engine::Current().Service<AnimatorSystem>(); }

void AnimatorSystem::Add(Animator* a) {
  a->system_ = this;
  animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
  a->system_ = nullptr;
  // During a tick the slot is cleared and compacted afterwards, so the walk stays valid.
  if (ticking_) {
    std::replace(animators_.begin(), animators_.end(), a, static_cast<Animator*>(nullptr));
  } else {
    std::erase(animators_, a);
  }
}

void AnimatorSystem::OnFrame(FramePhase) {
  const Clock& clock = engine_.clock();
  ticking_ = true;
  // Animators enabled during the walk start next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->Tick(a->unscaledTime() ? clock.unscaledDeltaTime() : clock.deltaTime());
  ticking_ = false;
  std::erase(animators_, nullptr);
}

}  // namespace dg
