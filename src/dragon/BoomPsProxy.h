// A ball's break effect: shown where the ball was, hidden again one second later.
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"

namespace dg {
class GameObject;
}

class BoomPsProxy {
 public:
  static constexpr float kShowTime = 1.0f;

  explicit BoomPsProxy(dg::GameObject* effect);
  ~BoomPsProxy();
  BoomPsProxy(const BoomPsProxy&) = delete;
  BoomPsProxy& operator=(const BoomPsProxy&) = delete;

  dg::GameObject* ItemGo() const { return itemGo_.Get(); }
  bool IsShowing() const;
  void SetData(const dg::Vector3& position);
  void ClearData();
  // Stops the timer and returns the effect to the pool.
  void Recycle();

 private:
  void StopTimer();

  dg::Weak<dg::GameObject> itemGo_;
  dg::RoutineHandle boomCor;
  // Read by the timer, which may outlive the proxy.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
