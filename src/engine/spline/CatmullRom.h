// Uniform Catmull-Rom segments: the curve through p1..p2 shaped by neighbours p0 and p3.
#pragma once

#include "engine/math/Vector3.h"

namespace dg::CatmullRom {

inline Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return ((p1 * 2.0f) + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

// Derivative with respect to t.
inline Vector3 Tangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  float t2 = t * t;
  return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t2)) *
         0.5f;
}

}  // namespace dg::CatmullRom
