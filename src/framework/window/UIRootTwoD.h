// The UI root that survives scene changes: the four window layers as canvases.
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/SingletonMonoBehavior.h"
#include "framework/window/WindowType.h"

namespace dg {
class Canvas;
class Transform;
}  // namespace dg

class UIRootTwoD : public SingletonMonoBehavior<UIRootTwoD> {
  DG_COMPONENT(UIRootTwoD)
 public:
  static constexpr const char* kPanelNames[4] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};

  int MaxRate = 60;
  dg::Canvas* normalCanvas = nullptr;
  dg::Canvas* modalCanvas = nullptr;
  dg::Canvas* tipCanvas = nullptr;
  dg::Canvas* systemCanvas = nullptr;

  // Puts a window under the canvas of its layer, keeping its local values.
  void SortWindow(dg::Transform* winTransform, WindowType winType);
  // Finds the four layers by their child names, creating any that the root lacks.
  void InitCanvas();
  // Matches each layer to width or height by clamp((w/h - 0.56) × 5, 0, 1): tall phones
  // match the width, wider screens the height.
  void RefreshRatios();
  // The frame rate InitCanvas asks for: MaxRate, or the screen's rate when that is lower.
  static int TargetFrameRate(int maxRate, int screenRate);
  static float MatchFor(float aspect);

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void Awake() override;
  // Follows the screen when the window is resized.
  void LateUpdate() override;

 private:
  dg::Canvas* CanvasFor(WindowType type);
  float lastAspect_ = 0;
};
