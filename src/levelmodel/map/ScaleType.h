// A basket's size; the value is its number of seats and of its turret's bullets.
#pragma once

#include <cstdint>

enum class ScaleType : int32_t {
  Small = 4,
  Medium = 6,
  Large = 10,
};
