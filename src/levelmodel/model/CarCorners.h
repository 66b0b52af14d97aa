// The cached named corner points of a car's footprint in the horizontal plane (x, z), kept per
// car identity; a point, once present, is reused unchanged.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace Varnel {

// An axis-aligned box around points, for cheap rejection before exact segment tests.
struct CornerBox {
  float minX, maxX, minY, maxY;
  bool Meets(const CornerBox& o, float margin) const {
    return maxX + margin >= o.minX && o.maxX + margin >= minX && maxY + margin >= o.minY && o.maxY + margin >= minY;
  }
};

struct CarCorners {
  std::optional<dg::Vector2> a1;         // rear corner, -X side
  std::optional<dg::Vector2> a2;         // far end of the -X corridor side
  std::optional<dg::Vector2> b1;         // rear corner, +X side (kept together with b2)
  std::optional<dg::Vector2> b2;         // far end of the +X corridor side
  std::optional<dg::Vector2> elementA2;  // front corner, -X side
  std::optional<dg::Vector2> elementC1;  // front edge end, +X side, widened (kept with elementC2)
  std::optional<dg::Vector2> elementC2;  // front edge end, -X side, widened

  // Boxes around the corridor (a1, a2, b1, b2) and the front (a1, elementA2, elementC1,
  // elementC2), made once those points are all present.
  std::optional<CornerBox> corridorBox;
  std::optional<CornerBox> frontBox;
};

}  // namespace Varnel
