// Whether a reusable mask or transition object is free (None) or showing (Use).
#pragma once

#include <cstdint>

enum class UIMaskState : int32_t { None = 0, Use = 1 };
