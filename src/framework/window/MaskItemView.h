// A dimming mask placed directly behind a window; the window manager keeps and reuses them.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/window/UIMaskState.h"

namespace dg {
class GameObject;
class Image;
class Transform;
}  // namespace dg

class MaskItemView {
 public:
  // Wraps a "WindowMask" instance; its image is the object's own.
  explicit MaskItemView(dg::GameObject* item);

  dg::Weak<dg::GameObject> ItemGO;
  UIMaskState State = UIMaskState::None;
  dg::Image* mask = nullptr;
  dg::Tween fadeTw;

  // Shows the mask behind `winTr` in (r, g, b) and fades its alpha to `fade` over `duration`.
  void SetData(dg::Transform* winTr, const dg::Color& color, float fade, float duration);
  // Frees it for reuse: fades out over 0.3 s, then hides.
  void ClearData();
};
