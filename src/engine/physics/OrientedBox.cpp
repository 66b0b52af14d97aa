// Exact box tests: ray entry, separating axes, containment.
#include "engine/physics/OrientedBox.h"

#include <cmath>

namespace dg {

void OrientedBox::Set(const Vector3& c, const Quaternion& q, const Vector3& h) {
  center = c;
  axis[0] = q * Vector3::right();
  axis[1] = q * Vector3::up();
  axis[2] = q * Vector3::forward();
  half = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
  Vector3 e;
  for (int i = 0; i < 3; ++i)
    e[i] = std::fabs(axis[0][i]) * half.x + std::fabs(axis[1][i]) * half.y + std::fabs(axis[2][i]) * half.z;
  min = center - e;
  max = center + e;
}

bool OrientedBox::Contains(const Vector3& p) const {
  Vector3 d = p - center;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(Vector3::Dot(d, axis[i])) > half[i]) return false;
  return true;
}

bool OrientedBox::Ray(const Vector3& origin, const Vector3& dir, float maxDistance, float& tOut,
                      Vector3& normal) const {
  // Slabs along the box axes, computed without early exits: rays are many and mostly miss,
  // so fewer branches beat skipped arithmetic.
  Vector3 d = origin - center;
  float lo[3], hi[3], f[3];
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    float o = Vector3::Dot(axis[i], d);
    f[i] = Vector3::Dot(axis[i], dir);
    float h = half[i];
    inside = inside && std::fabs(o) <= h;
    // A huge finite inverse for a parallel ray keeps 0 * inf out and still rejects a ray
    // that runs outside the slab.
    float inv = std::fabs(f[i]) > 1e-20f ? 1.0f / f[i] : (f[i] < 0 ? -1e30f : 1e30f);
    float t1 = (-h - o) * inv, t2 = (h - o) * inv;
    lo[i] = t1 < t2 ? t1 : t2;
    hi[i] = t1 < t2 ? t2 : t1;
  }
  // A ray that starts inside (or on) a box does not hit it.
  if (inside) return false;
  int a = lo[0] >= lo[1] ? (lo[0] >= lo[2] ? 0 : 2) : (lo[1] >= lo[2] ? 1 : 2);
  float tEnter = lo[a];
  float tExit = hi[0] < hi[1] ? hi[0] : hi[1];
  if (hi[2] < tExit) tExit = hi[2];
  if (tEnter > tExit || tEnter < 0 || tEnter > maxDistance) return false;
  tOut = tEnter;
  normal = axis[a] * (f[a] > 0 ? -1.0f : 1.0f);
  return true;
}

bool OrientedBox::Overlap(const OrientedBox& a, const OrientedBox& b) {
  // Gottschalk's 15 axes: 3 + 3 face normals and 9 edge cross products, in a's frame.
  constexpr float kEps = 1e-6f;
  float r[3][3], ar[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
      ar[i][j] = std::fabs(r[i][j]) + kEps;
    }
  Vector3 d = b.center - a.center;
  float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
  const Vector3& ha = a.half;
  const Vector3& hb = b.half;
  for (int i = 0; i < 3; ++i) {
    float rb = hb.x * ar[i][0] + hb.y * ar[i][1] + hb.z * ar[i][2];
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha.x * ar[0][j] + ha.y * ar[1][j] + ha.z * ar[2][j];
    float tb = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tb) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
      float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
      float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(tl) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace dg
