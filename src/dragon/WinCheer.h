// The princess's cheer when she is saved: she jumps for joy under a shower of confetti, longer,
// higher and with more confetti after a boss.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace dg {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace dg

class WinCheer {
 public:
  static constexpr int kJumps = 3;
  static constexpr int kBossJumps = 6;
  static constexpr float kJumpHeight = 0.35f;
  static constexpr float kBossJumpHeight = 0.6f;
  static constexpr float kJumpSeconds = 0.32f;  // one hop up and down
  static constexpr const char* kConfetti = "confettiFX";
  static constexpr const char* kBossConfetti = "confettiFX_boss";

  // `body` hops on its local height; the confetti bursts at `at` (world).
  void Play(dg::Transform* body, const dg::Vector3& at, bool boss);
  // Ends the hops with the body back at rest and returns the confetti to the pool.
  void Stop();
  bool IsJumping() const { return jump_.IsActive(); }
  dg::GameObject* confetti() const { return confetti_.Get(); }

 private:
  dg::Tween jump_;
  dg::Weak<dg::Transform> body_;
  dg::Vector3 rest_;
  dg::Weak<dg::GameObject> confetti_;
  std::vector<dg::ParticleEffect*> effects_;  // the confetti's colours, kept between plays
};
