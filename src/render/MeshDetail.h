// Level of detail for round shapes: fewer segments where the curve is small on screen, as
// long as the flattened arcs stay within a fraction of a pixel of the true curve.
#pragma once

#include "engine/graphics/MeshDesc.h"

namespace dg::render {

constexpr int kDetailLevels = 3;  // full, half and a quarter of the segments
constexpr float kMaxArcErrorPixels = 0.5f;

// The radius of the shape's curved part in its own units (0 for flat shapes).
float CurveRadius(const MeshDesc& desc);
// The coarsest level whose arcs stray at most kMaxArcErrorPixels from a curve of
// `curvePixels` radius on screen; 0 for flat shapes.
int DetailLevel(const MeshDesc& desc, float curvePixels);
// `desc` at `level`.
MeshDesc AtDetail(const MeshDesc& desc, int level);

}  // namespace dg::render
