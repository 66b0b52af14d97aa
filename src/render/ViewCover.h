// Whether one flat face of an opaque shape fills the whole view: then every pixel is drawn by
// an opaque fragment, and clearing the colour before the scene is work for nothing.
#pragma once

#include "engine/graphics/MeshDesc.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace dg::render {

// Whether the convex flat quad `corners` (world space, in order round its edge) covers the
// view of `viewProj` wherever it lies between the near and far planes, reaching `margin`
// (in clip units) past each edge of the view.
bool QuadCoversView(const Matrix4x4& viewProj, const Vector3 (&corners)[4], float margin);

// Whether a face of an opaque box or plane at `world`, seen from `eye` looking along
// `forward`, covers the view; round shapes never count.
bool ShapeCoversView(const MeshDesc& desc, const Matrix4x4& world, const Matrix4x4& viewProj, const Vector3& eye,
                     const Vector3& forward, float margin);

}  // namespace dg::render
