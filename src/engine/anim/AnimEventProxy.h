// Receives the animation events of the animator on its object and hands them to one
// registered callback; also sets that animator's parameters for game code.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace dg {

class Animator;

class AnimEventProxy : public Component {
  DG_COMPONENT(AnimEventProxy)
 public:
  AnimEventProxy() = default;
  // A copy does not take the callback: it belongs to the original's owner.
  AnimEventProxy(const AnimEventProxy& o) : Component(o) {}

  void SetCallback(std::function<void(int)> callback) { callback_ = std::move(callback); }
  // Called by the animator for each event; forwards it to the callback, if any.
  void AnimEvent(int value);

  // The animator on this object, else the first one below it.
  Animator* animator() const;
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void Rebind();

 private:
  std::function<void(int)> callback_;
};

}  // namespace dg
