// The homing flight of a bullet.
#include "battle/BulletProxy.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"

// Flies a bullet on one progress tween, measured from a fixed start to wherever the target now is,
// then hands control to the stored callback. Recycle ends the tweens and drops callback and target
// before pooling.
void BulletProxy::MoveWorldToTarget(dg::Transform* target, std::function<void()> callback, dg::Ease ease) {
  moveAction = std::move(callback);
  target_ = target;
  if (!target) return;
  const dg::Vector3 start = transform()->position();
  // Fixed at launch: 9 units take 0.5 s, even if the ball then moves away.
  const float duration = dg::Vector3::Distance(start, target->position()) / kSpeed;
  moveTw.Kill();
  dg::Vector3 last = target->position();
  moveTw = dg::Tweens::Value(0, 0.95f, duration, [this, start, last](float v) mutable {
    // An overshooting ease could otherwise push the bullet past the ball or behind its start.
    v = std::clamp(v, 0.0f, 1.0f);
    // A ball that is gone leaves the bullet heading for where it was last seen.
    if (dg::Transform* t = target_.Get()) last = t->position();
    transform()->SetPosition(start + (last - start) * v);
    transform()->LookAt(last);
  });
  moveTw.SetEase(ease).SetLink(gameObject()).OnComplete([this] {
    if (moveAction) {
      // Moved out first, so the callback may call Recycle or start another flight without
      // destroying itself while running.
      auto cb = std::move(moveAction);
      moveAction = nullptr;
      cb();
    }
  });
}

void BulletProxy::Recycle() {
  moveTw.Kill();
  rotTw.Kill();
  scaleTw.Kill();
  moveAction = nullptr;
  target_.Reset();
  ObjectPool::Instance().Recycle(gameObject(), true);
}
