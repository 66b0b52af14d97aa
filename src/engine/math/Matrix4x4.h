// Column-major 4×4 matrix for camera and model transforms (the renderer uploads it as is).
#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dg {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
        r.at(rr, c) = s;
      }
    return r;
  }
  Vector3 MultiplyPoint(const Vector3& p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return std::fabs(w) > 1e-12f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
  }

  // Translation × rotation × scale.
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Vector3 ax = q * Vector3{1, 0, 0}, ay = q * Vector3{0, 1, 0}, az = q * Vector3{0, 0, 1};
    Matrix4x4 r;
    r.at(0, 0) = ax.x * s.x;
    r.at(1, 0) = ax.y * s.x;
    r.at(2, 0) = ax.z * s.x;
    r.at(0, 1) = ay.x * s.y;
    r.at(1, 1) = ay.y * s.y;
    r.at(2, 1) = ay.z * s.y;
    r.at(0, 2) = az.x * s.z;
    r.at(1, 2) = az.y * s.z;
    r.at(2, 2) = az.z * s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
  }
  // World → camera space for a camera at `t` turned by `q` (no scale).
  static Matrix4x4 View(const Vector3& t, const Quaternion& q) {
    Quaternion inv = Quaternion::Inverse(q);
    Vector3 p = inv * t;
    Matrix4x4 r = TRS({}, inv, {1, 1, 1});
    r.at(0, 3) = -p.x;
    r.at(1, 3) = -p.y;
    r.at(2, 3) = -p.z;
    return r;
  }
  // Camera space (+Z forward) → clip space, vertical field of view in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovDeg * 0.5f * 3.14159265358979f / 180.0f);
    Matrix4x4 r;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2 * f * n / (f - n);
    r.at(3, 2) = 1;
    r.at(3, 3) = 0;
    return r;
  }
  // Half-height `size`, camera space (+Z forward) → clip space.
  static Matrix4x4 Orthographic(float size, float aspect, float n, float f) {
    Matrix4x4 r;
    r.at(0, 0) = 1.0f / (size * aspect);
    r.at(1, 1) = 1.0f / size;
    r.at(2, 2) = 2.0f / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
  }
  // Pixels with the origin at the bottom-left → clip space.
  static Matrix4x4 ScreenOrtho(float width, float height) {
    Matrix4x4 r;
    r.at(0, 0) = 2.0f / width;
    r.at(1, 1) = 2.0f / height;
    r.at(2, 2) = -1;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
  }
};

}  // namespace dg
