// The per-window settings every window template carries: layer, animations, mask, group.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "framework/window/OpenAnimType.h"
#include "framework/window/WindowType.h"

class WindowInfo : public dg::Component {
  DG_COMPONENT(WindowInfo)
 public:
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  float animTime = 0.5f;  // animation seconds; also the mask's fade-in time
  bool closeOnEmpty = false;
  bool mask = false;
  dg::Color color{0, 0, 0, 0.3f};  // mask colour; its alpha is the mask's final opacity
  dg::Vector3 defaultPos{};        // Position: x != 0 slides horizontally, else vertically
  dg::Vector3 openPos{};           // Position: the resting local position
  dg::Ease inEaseType = dg::Ease::Linear;
  dg::Ease outEaseType = dg::Ease::Linear;
  int group = 0;  // exclusive group; 0 is none

  // Keys are the field names; enumerations and eases by name ("Modal", "ScaleAndAlpha", "OutBack").
  // An unknown name logs an error and keeps the default.
  void ReadProperties(const nlohmann::json& j) override;
};
