// Makes a scene object with a collider tappable: a tap (press and release on this object,
// not over the UI) calls `clickEvent`; a press on it and its end (release, cancel) call
// `pressEvent`; colliders entering or leaving its trigger volume call `triggerAction`.
#pragma once

#include <functional>

#include "engine/physics/TriggerReceiver.h"
#include "engine/scene/Component.h"

namespace dg {

class ClickEventProxy : public Component, public TriggerReceiver {
  DG_COMPONENT(ClickEventProxy)
 public:
  ClickEventProxy() = default;
  // Callbacks belong to the original's owner, so a copy starts without them.
  ClickEventProxy(const ClickEventProxy& o) : Component(o) {}

  std::function<void()> clickEvent;
  std::function<void(bool down)> pressEvent;
  std::function<void(TriggerEvent, Transform*)> triggerAction;

  // Invokes `clickEvent` when set and the proxy is active and enabled.
  void OnClick();
  // Invokes `pressEvent` when set; a press ends even on an inactive proxy.
  void OnPress(bool down);
  void OnTrigger(TriggerEvent event, BoxCollider& other) override;
};

}  // namespace dg
