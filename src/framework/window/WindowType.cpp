// Reads a window layer from its name in a window template.
#include "framework/window/WindowType.h"

std::optional<WindowType> WindowTypeFromName(std::string_view n) {
  if (n == "Normal") return WindowType::Normal;
  if (n == "Modal") return WindowType::Modal;
  if (n == "Tips") return WindowType::Tips;
  if (n == "System") return WindowType::System;
  return std::nullopt;
}
