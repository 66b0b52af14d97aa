// The layer a window lives on, from back to front.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

std::optional<WindowType> WindowTypeFromName(std::string_view name);
