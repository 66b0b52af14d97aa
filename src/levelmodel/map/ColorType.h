// The colours of baskets, turrets and balls as the battle names them; the number indexes every
// per-colour asset and is what level maps and cached level data store.
#pragma once

#include <cstdint>

enum class ColorType : int32_t {
  blue = 0,
  brown = 1,
  green = 2,
  orange = 3,
  pink = 4,
  purple = 5,
  red = 6,
  yellow = 7,
  None = 999,
};
