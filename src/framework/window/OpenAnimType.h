// How a window appears and disappears.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class OpenAnimType : int32_t { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

std::optional<OpenAnimType> OpenAnimTypeFromName(std::string_view name);
