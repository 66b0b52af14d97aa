// A turret's bullet: flies towards a moving ball, following it every frame, and reports its
// arrival.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace dg {
class Transform;
}

class BulletProxy : public dg::Component {
  DG_COMPONENT(BulletProxy)
 public:
  static constexpr float kSpeed = 18.0f;

  BulletProxy() = default;
  BulletProxy(const BulletProxy& o) : dg::Component(o) {}

  std::function<void()> moveAction;
  dg::Tween moveTw, rotTw, scaleTw;

  // Flies 95% of the way to where `target` is at each step, in |start - target| / 18 seconds.
  void MoveWorldToTarget(dg::Transform* target, std::function<void()> callback, dg::Ease ease);
  void Recycle();

 private:
  dg::Weak<dg::Transform> target_;
};
