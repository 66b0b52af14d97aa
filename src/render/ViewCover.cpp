// Clipping a face to the depth range and testing the view's corners against what is left.
#include "render/ViewCover.h"

#include <array>

namespace dg::render {

namespace {
struct Clip {
  float x, y, z, w;
};
constexpr size_t kMaxPoints = 8;  // a quad cut by two planes

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Clip ToClip(const Matrix4x4& m, const Vector3& p) {
  return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
          m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
          m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3),
          m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3)};
}

// Keeps the part of the polygon where w + sign * z >= 0 (the near plane for -1, the far one for +1).
size_t ClipAgainst(const std::array<Clip, kMaxPoints>& in, size_t n, float sign, std::array<Clip, kMaxPoints>& out) {
  size_t m = 0;
  for (size_t i = 0; i < n; ++i) {
    const Clip& a = in[i];
    const Clip& b = in[(i + 1) % n];
    float da = a.w - sign * a.z, db = b.w - sign * b.z;
    if (da >= 0 && m < kMaxPoints) out[m++] = a;
    if ((da >= 0) != (db >= 0) && m < kMaxPoints) {
      float t = da / (da - db);
      out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
  }
  return m;
}
}  // namespace

bool QuadCoversView(const Matrix4x4& viewProj, const Vector3 (&corners)[4], float margin) {
  std::array<Clip, kMaxPoints> poly{}, cut{};
  for (size_t i = 0; i < 4; ++i) poly[i] = ToClip(viewProj, corners[i]);
  size_t n = ClipAgainst(poly, 4, 1, cut);
  n = ClipAgainst(cut, n, -1, poly);
  if (n < 3) return false;
  // What is left lies in front of the eye; on screen it is a convex polygon that must hold
  // each corner of the view on the inner side of every edge.
  std::array<float, kMaxPoints> px{}, py{};
  for (size_t i = 0; i < n; ++i) {
    if (poly[i].w <= 1e-6f) return false;
    px[i] = poly[i].x / poly[i].w;
    py[i] = poly[i].y / poly[i].w;
  }
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t k = (i + 1) % n;
    area += px[i] * py[k] - px[k] * py[i];
  }
  if (area == 0) return false;
  const float turn = area > 0 ? 1.0f : -1.0f, reach = 1 + margin;
  for (float cx : {-reach, reach})
    for (float cy : {-reach, reach})
      for (size_t i = 0; i < n; ++i) {
        size_t k = (i + 1) % n;
        float side = (px[k] - px[i]) * (cy - py[i]) - (py[k] - py[i]) * (cx - px[i]);
        if (side * turn <= 0) return false;
      }
  return true;
}

bool ShapeCoversView(const MeshDesc& desc, const Matrix4x4& world, const Matrix4x4& viewProj, const Vector3& eye,
                     const Vector3& forward, float margin) {
  const Vector3 h = desc.size * 0.5f;
  auto covers = [&](const Vector3& normal, const Vector3(&local)[4], bool oneSided) {
    Vector3 corners[4];
    for (size_t i = 0; i < 4; ++i) corners[i] = world.MultiplyPoint(local[i]);
    if (oneSided) {
      // Culled unless it faces the eye, whichever way the transform turns it.
      Vector3 n = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
      Vector3 outward = world.MultiplyPoint(normal) - world.MultiplyPoint({});
      if (Vector3::Dot(n, outward) < 0) n = n * -1.0f;
      if (Vector3::Dot(n, eye - corners[0]) <= 0 || Vector3::Dot(n, forward) >= 0) return false;
    }
    return QuadCoversView(viewProj, corners, margin);
  };
  if (desc.shape == MeshShape::Plane) {
    const Vector3 quad[4] = {{-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}};
    return covers({0, 1, 0}, quad, false);
  }
  if (desc.shape != MeshShape::Box) return false;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      // The face at s * h along `axis`, its corners round the two other axes.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      auto point = [&](float a, float b) {
        float c[3];
        c[axis] = s * Axis(h, axis);
        c[u] = a * Axis(h, u);
        c[v] = b * Axis(h, v);
        return Vector3{c[0], c[1], c[2]};
      };
      const Vector3 quad[4] = {point(-1, -1), point(1, -1), point(1, 1), point(-1, 1)};
      float n[3] = {0, 0, 0};
      n[axis] = s;
      if (covers({n[0], n[1], n[2]}, quad, true)) return true;
    }
  return false;
}

}  // namespace dg::render
