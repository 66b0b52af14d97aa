// The full-screen transition: the screen closes to a point around its centre and opens again,
// with an action when it is fully covered and another when it is open again.
#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiMaterial.h"
#include "framework/window/UIMaskState.h"

namespace dg {
class GameObject;
class Image;
class Transform;
}  // namespace dg

class WindowChangeMaskView {
 public:
  static constexpr const char* kSlider = "_Slider";

  // Wraps a "WindowChangeMask" instance; its image's material has the "_Slider" parameter,
  // the radius of the transparent opening in pixels.
  explicit WindowChangeMaskView(dg::GameObject* item);

  dg::Weak<dg::GameObject> ItemGO;
  UIMaskState State = UIMaskState::None;
  dg::Sequence circleTw;
  dg::UiMaterial* maskMaterial = nullptr;

  // Plays the transition on top of `winTr`'s layer.
  void SetData(dg::Transform* winTr, float openDuration, float closeDuration, std::function<void()> beginAction,
               std::function<void()> overAction);

 private:
  dg::Image* image_ = nullptr;
};
