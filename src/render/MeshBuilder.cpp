// Triangles for boxes, rounded boxes, spheres, cylinders, cones and planes, welded into an
// indexed mesh.
#include "render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/math/Mathf.h"

namespace dg::render {

namespace {
using V = Vector3;

void Tri(std::vector<MeshVertex>& out, V a, V b, V c, V na, V nb, V nc) {
  out.push_back({a.x, a.y, a.z, na.x, na.y, na.z});
  out.push_back({b.x, b.y, b.z, nb.x, nb.y, nb.z});
  out.push_back({c.x, c.y, c.z, nc.x, nc.y, nc.z});
}
void Quad(std::vector<MeshVertex>& out, V a, V b, V c, V d, V n) {
  Tri(out, a, b, c, n, n, n);
  Tri(out, a, c, d, n, n, n);
}

// A flat convex outline filled without a centre point: each round joins every other corner of
// the last, so the cap is a few large triangles inside and small ones along the rim. A fan
// from the centre would cover the middle with many long slivers, and a software rasteriser
// pays for every block each triangle touches. Triangles keep the outline's order; `reversed`
// turns them round for a cap whose outline runs clockwise seen from outside.
void Cap(std::vector<MeshVertex>& out, std::vector<V>& ring, V normal, bool reversed) {
  auto emit = [&](const V& a, const V& b, const V& c) {
    if (reversed) Tri(out, c, b, a, normal, normal, normal);
    else Tri(out, a, b, c, normal, normal, normal);
  };
  while (ring.size() >= 3) {
    const size_t n = ring.size();
    if (n == 3) {
      emit(ring[0], ring[1], ring[2]);
      return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < n; i += 2) {
      if (i + 1 < n) emit(ring[i], ring[i + 1], ring[(i + 2) % n]);
      ring[kept++] = ring[i];
    }
    ring.resize(kept);
  }
}

void Box(const V& s, std::vector<MeshVertex>& out) {
  V h = s * 0.5f;
  V p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
            {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  Quad(out, p[0], p[3], p[2], p[1], {0, 0, -1});
  Quad(out, p[5], p[6], p[7], p[4], {0, 0, 1});
  Quad(out, p[4], p[7], p[3], p[0], {-1, 0, 0});
  Quad(out, p[1], p[2], p[6], p[5], {1, 0, 0});
  Quad(out, p[3], p[7], p[6], p[2], {0, 1, 0});
  Quad(out, p[4], p[0], p[1], p[5], {0, -1, 0});
}

// A unit sphere's point at latitude index i of `rings` and longitude j of `segs`.
V SpherePoint(int i, int rings, int j, int segs) {
  float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
  float phi = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segs);
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

void Sphere(const V& s, int segs, std::vector<MeshVertex>& out) {
  int rings = std::max(3, segs / 2);
  float r = s.x * 0.5f;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segs; ++j) {
      V a = SpherePoint(i, rings, j, segs), b = SpherePoint(i + 1, rings, j, segs);
      V c = SpherePoint(i + 1, rings, j + 1, segs), d = SpherePoint(i, rings, j + 1, segs);
      if (i > 0) Tri(out, a * r, d * r, b * r, a, d, b);
      if (i < rings - 1) Tri(out, b * r, d * r, c * r, b, d, c);
    }
}

// Cylinder (topRadius = bottomRadius) or cone (topRadius = 0) along Y.
void Frustum(float bottomR, float topR, float height, int segs, std::vector<MeshVertex>& out) {
  float h = height * 0.5f;
  float slope = (bottomR - topR) / std::max(height, 1e-4f);
  std::vector<V> bottom, top;
  for (int j = 0; j < segs; ++j) {
    float a0 = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segs);
    float a1 = 2 * Mathf::PI * static_cast<float>(j + 1) / static_cast<float>(segs);
    V d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    V n0 = V{d0.x, slope, d0.z}.normalized(), n1 = V{d1.x, slope, d1.z}.normalized();
    V b0 = d0 * bottomR + V{0, -h, 0}, b1 = d1 * bottomR + V{0, -h, 0};
    V t0 = d0 * topR + V{0, h, 0}, t1 = d1 * topR + V{0, h, 0};
    // A cone's apex makes the first side triangle a line.
    if (topR > 0) Tri(out, b0, t0, t1, n0, n0, n1);
    Tri(out, b0, t1, b1, n0, n1, n1);
    bottom.push_back(b0);
    top.push_back(t0);
  }
  Cap(out, bottom, V::down(), false);
  if (topR > 0) Cap(out, top, V::up(), true);
}

// A box whose vertical edges are rounded by `radius` (a rounded rectangle extruded in Y).
void RoundedBox(const V& s, float radius, int segs, std::vector<MeshVertex>& out) {
  V h = s * 0.5f;
  float r = std::clamp(radius, 0.0f, std::min(h.x, h.z));
  int perCorner = std::max(1, segs / 4);
  // The outline, from +x towards +z (clockwise seen from above), as points and outward normals.
  V centres[4] = {{h.x - r, 0, h.z - r}, {-h.x + r, 0, h.z - r}, {-h.x + r, 0, -h.z + r}, {h.x - r, 0, -h.z + r}};
  std::vector<V> ring;
  std::vector<V> normals;
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k <= perCorner; ++k) {
      float a = Mathf::PI * 0.5f * (static_cast<float>(c) + static_cast<float>(k) / static_cast<float>(perCorner));
      V n{std::cos(a), 0, std::sin(a)};
      ring.push_back(centres[c] + n * r);
      normals.push_back(n);
    }
  size_t n = ring.size();
  std::vector<V> bottom, top;
  for (size_t i = 0; i < n; ++i) {
    size_t k = (i + 1) % n;
    V b0 = ring[i] + V{0, -h.y, 0}, b1 = ring[k] + V{0, -h.y, 0};
    V t0 = ring[i] + V{0, h.y, 0}, t1 = ring[k] + V{0, h.y, 0};
    Tri(out, b0, t0, t1, normals[i], normals[i], normals[k]);
    Tri(out, b0, t1, b1, normals[i], normals[k], normals[k]);
    bottom.push_back(b0);
    top.push_back(t0);
  }
  Cap(out, bottom, V::down(), false);
  Cap(out, top, V::up(), true);
}

// Shares the vertices that triangles have in common (same position and normal).
void Weld(const std::vector<MeshVertex>& triangles, MeshGeometry& out) {
  std::map<std::array<float, 6>, uint16_t> seen;
  out.vertices.clear();
  out.indices.clear();
  out.indices.reserve(triangles.size());
  for (const MeshVertex& v : triangles) {
    std::array<float, 6> key;
    std::memcpy(key.data(), &v, sizeof v);
    auto [it, added] = seen.try_emplace(key, static_cast<uint16_t>(out.vertices.size()));
    if (added) out.vertices.push_back(v);
    out.indices.push_back(it->second);
  }
}

void Triangles(const MeshDesc& d, std::vector<MeshVertex>& out) {
  int segs = std::clamp(d.segments, 3, 128);
  switch (d.shape) {
    case MeshShape::Box: Box(d.size, out); break;
    case MeshShape::RoundedBox: RoundedBox(d.size, d.radius, segs, out); break;
    case MeshShape::Sphere: Sphere(d.size, segs, out); break;
    case MeshShape::Cylinder: Frustum(d.size.x * 0.5f, d.size.x * 0.5f, d.size.y, segs, out); break;
    case MeshShape::Cone: Frustum(d.size.x * 0.5f, 0, d.size.y, segs, out); break;
    case MeshShape::Plane: {
      V h{d.size.x * 0.5f, 0, d.size.z * 0.5f};
      Quad(out, {-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}, V::up());
      break;
    }
  }
}
}  // namespace

void BuildMesh(const MeshDesc& desc, MeshGeometry& out) {
  static_assert(sizeof(MeshVertex) == 6 * sizeof(float));
  std::vector<MeshVertex> triangles;
  Triangles(desc, triangles);
  Weld(triangles, out);
}

bool IsClosed(MeshShape shape) { return shape != MeshShape::Plane; }

}  // namespace dg::render
