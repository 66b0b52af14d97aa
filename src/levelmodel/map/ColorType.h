// The colours of baskets, turrets and balls as the battle names them; the number indexes every
// per-colour asset and is what level maps and cached level data store.
#pragma once

#include <cstdint>
#include <string>

#include "levelmodel/map/MapFields.h"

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

// A colour number as maps and cached level data store it: 0..7 or 999 (None).
template <class BasicJson>
::ColorType ReadMapColor(const BasicJson& v, const std::string& path) {
  const int32_t c = MapFields::Int(v, path);
  if ((c < 0 || c > 7) && c != 999) MapFields::Fail<BasicJson>(path, "must be a colour 0..7 or 999");
  return static_cast<::ColorType>(c);
}
