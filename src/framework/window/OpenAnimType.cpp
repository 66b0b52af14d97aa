// Reads an animation type from its name in a window template.
#include "framework/window/OpenAnimType.h"

std::optional<OpenAnimType> OpenAnimTypeFromName(std::string_view n) {
  if (n == "None") return OpenAnimType::None;
  if (n == "Position") return OpenAnimType::Position;
  if (n == "Scale") return OpenAnimType::Scale;
  if (n == "Alpha") return OpenAnimType::Alpha;
  if (n == "ScaleAndAlpha") return OpenAnimType::ScaleAndAlpha;
  if (n == "Custom") return OpenAnimType::Custom;
  return std::nullopt;
}
