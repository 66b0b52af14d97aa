// Makes a scene object with a collider tappable: a tap (press and release on this object,
// not over the UI) calls `clickEvent`.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace dg {

class ClickEventProxy : public Component {
  DG_COMPONENT(ClickEventProxy)
 public:
  ClickEventProxy() = default;
  // Callbacks belong to the original's owner, so a copy starts without them.
  ClickEventProxy(const ClickEventProxy& o) : Component(o) {}

  std::function<void()> clickEvent;

  // Invokes `clickEvent` when set and the proxy is active and enabled.
  void OnClick();
};

}  // namespace dg
