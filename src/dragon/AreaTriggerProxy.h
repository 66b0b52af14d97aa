// Hands the trigger events of the volume on its object to one registered callback, with the
// transform of the collider that came in or went out.
#pragma once

#include <functional>

#include "dragon/AreaTriggerType.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/scene/Component.h"

class AreaTriggerProxy : public dg::Component, public dg::TriggerReceiver {
  DG_COMPONENT(AreaTriggerProxy)
 public:
  using Callback = std::function<void(AreaTriggerType, dg::Transform*)>;

  AreaTriggerProxy() = default;
  // A copy does not take the callback: it belongs to the original's owner.
  AreaTriggerProxy(const AreaTriggerProxy& o) : dg::Component(o) {}

  void SetCallBack(Callback callback) { callback_ = std::move(callback); }
  void OnTrigger(dg::TriggerEvent event, dg::BoxCollider& other) override;

 private:
  Callback callback_;
};
