// Advances every enabled animator of one engine once per frame, in the Update phase after the
// scene's components, in the order the animators were enabled.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace dg {

class Animator;

class AnimatorSystem : public EngineService, public FrameSystem {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem() override;
  static AnimatorSystem& Current();

  void Add(Animator* a);
  void Remove(Animator* a);
  void OnFrame(FramePhase phase) override;

 private:
  Engine& engine_;
  std::vector<Animator*> animators_;
  bool ticking_ = false;
};

}  // namespace dg
