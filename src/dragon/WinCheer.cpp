// Hops on a yoyo tween and a pooled confetti burst whose every colour restarts at once.
#include "dragon/WinCheer.h"

#include "engine/fx/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"

void WinCheer::Play(dg::Transform* body, const dg::Vector3& at, bool boss) {
  // Stopping first puts a hopping body back at rest before its position is read below. Otherwise a
  // second cheer in mid-hop would take the raised position for the ground.
  Stop();
  if (body) {
    body_ = body;
    rest_ = body->localPosition();
    const float height = boss ? kBossJumpHeight : kJumpHeight;
    // Each loop is half a hop of 0.16 seconds, up or down. Three hops make 6 loops and 0.96
    // seconds, a boss's six make 12 loops and 1.92 seconds; the even number ends the body at rest.
    jump_ = dg::Tweens::LocalMove(body, rest_ + dg::Vector3{0, height, 0}, kJumpSeconds / 2)
                .SetEase(dg::Ease::OutQuad)
                .SetLoops(2 * (boss ? kBossJumps : kJumps), dg::LoopType::Yoyo)
                .SetLink(body->gameObject());
  }
  dg::GameObject* go = ObjectPool::Instance().Get("Particle", boss ? kBossConfetti : kConfetti, nullptr, true);
  if (!go) return;
  confetti_ = go;
  go->transform()->SetPosition(at);
  go->SetActive(true);
  effects_.clear();
  go->GetComponentsInChildren(effects_);
  for (dg::ParticleEffect* ps : effects_) {
    ps->Stop(true);
    ps->Play();
  }
}

void WinCheer::Stop() {
  if (jump_.IsActive()) {
    jump_.Kill();
    // Killing the tween leaves the body in the air, so it is set down by hand.
    if (dg::Transform* body = body_.Get()) body->SetLocalPosition(rest_);
  }
  jump_ = {};
  body_.Reset();
  if (dg::GameObject* go = confetti_.Get()) ObjectPool::Instance().Recycle(go, true);
  confetti_.Reset();
}
