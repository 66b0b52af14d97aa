// The cached named corner points of a car's footprint in the horizontal plane (x, z), kept per
// car identity; a point, once present, is reused unchanged.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace Varnel {

struct CarCorners {
  std::optional<dg::Vector2> a1;         // rear corner, -X side
  std::optional<dg::Vector2> a2;         // far end of the -X corridor side
  std::optional<dg::Vector2> b1;         // rear corner, +X side (kept together with b2)
  std::optional<dg::Vector2> b2;         // far end of the +X corridor side
  std::optional<dg::Vector2> elementA2;  // front corner, -X side
  std::optional<dg::Vector2> elementC1;  // front edge end, +X side, widened (kept with elementC2)
  std::optional<dg::Vector2> elementC2;  // front edge end, -X side, widened
};

}  // namespace Varnel
