// Every procedural mesh is indexed and wound counter-clockwise seen from outside: back-face
// culling would otherwise cut holes into the shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "render/MeshBuilder.h"

using namespace dg;

namespace {

struct ShapeCase {
  const char* name;
  MeshDesc desc;
};

MeshDesc Desc(MeshShape shape, Vector3 size, int segments = 16, float radius = 0.1f) {
  MeshDesc d;
  d.shape = shape;
  d.size = size;
  d.segments = segments;
  d.radius = radius;
  return d;
}

const ShapeCase kShapes[] = {
    {"box", Desc(MeshShape::Box, {1, 2, 3})},
    {"rounded box", Desc(MeshShape::RoundedBox, {1, 0.4f, 2}, 16, 0.2f)},
    {"coarse rounded box", Desc(MeshShape::RoundedBox, {1, 0.4f, 2}, 8, 0.2f)},
    {"sphere", Desc(MeshShape::Sphere, {1, 1, 1})},
    {"coarse sphere", Desc(MeshShape::Sphere, {1, 1, 1}, 6)},
    {"cylinder", Desc(MeshShape::Cylinder, {1, 2, 1})},
    {"cone", Desc(MeshShape::Cone, {1, 2, 1}, 8)},
    {"plane", Desc(MeshShape::Plane, {4, 1, 2})},
};

Vector3 Pos(const render::MeshVertex& v) { return {v.px, v.py, v.pz}; }
Vector3 Normal(const render::MeshVertex& v) { return {v.nx, v.ny, v.nz}; }

TEST(MeshWindingTest, EveryTriangleFacesOutwards) {
  for (const auto& c : kShapes) {
    SCOPED_TRACE(c.name);
    render::MeshGeometry g;
    render::BuildMesh(c.desc, g);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    // Shared corners are stored once.
    EXPECT_LT(g.vertices.size(), g.indices.size());
    int inward = 0, againstNormals = 0;
    for (size_t i = 0; i < g.indices.size(); i += 3) {
      for (size_t k = 0; k < 3; ++k) ASSERT_LT(g.indices[i + k], g.vertices.size());
      const auto& a = g.vertices[g.indices[i]];
      const auto& b = g.vertices[g.indices[i + 1]];
      const auto& d = g.vertices[g.indices[i + 2]];
      // Counter-clockwise seen from the side the face normal points to.
      Vector3 face = Vector3::Cross(Pos(b) - Pos(a), Pos(d) - Pos(a));
      ASSERT_GT(face.magnitude(), 1e-9f) << "degenerate triangle " << i / 3;
      Vector3 centroid = (Pos(a) + Pos(b) + Pos(d)) / 3.0f;
      if (render::IsClosed(c.desc.shape) && Vector3::Dot(face, centroid) <= 0) ++inward;
      if (Vector3::Dot(face, Normal(a) + Normal(b) + Normal(d)) <= 0) ++againstNormals;
    }
    EXPECT_EQ(inward, 0) << "triangles facing the shape's centre";
    EXPECT_EQ(againstNormals, 0) << "triangles wound against their vertex normals";
  }
}

// The caps are filled without a centre point; they must still cover their outline exactly,
// with no gap and no layer twice: the facing triangles' areas add up to the outline's.
TEST(MeshWindingTest, CapsCoverTheirOutlineOnce) {
  struct CapCase {
    const char* name;
    MeshDesc desc;
    float topArea, bottomArea;
  };
  auto polygon = [](int n, float r) {
    return 0.5f * static_cast<float>(n) * r * r * std::sin(2 * Mathf::PI / static_cast<float>(n));
  };
  const CapCase cases[] = {
      {"cylinder of 16", Desc(MeshShape::Cylinder, {1, 2, 1}), polygon(16, 0.5f), polygon(16, 0.5f)},
      {"cylinder of 7", Desc(MeshShape::Cylinder, {1, 2, 1}, 7), polygon(7, 0.5f), polygon(7, 0.5f)},
      {"cone of 8", Desc(MeshShape::Cone, {1, 2, 1}, 8), 0, polygon(8, 0.5f)},
      // Straight sides of 0.6 and 1.6 and four quarter-circle corners of 4 chords each.
      {"rounded box", Desc(MeshShape::RoundedBox, {1, 0.4f, 2}, 16, 0.2f),
       0.6f * 1.6f + 2 * 0.2f * (0.6f + 1.6f) + polygon(16, 0.2f),
       0.6f * 1.6f + 2 * 0.2f * (0.6f + 1.6f) + polygon(16, 0.2f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    render::MeshGeometry g;
    render::BuildMesh(c.desc, g);
    float up = 0, down = 0;
    for (size_t i = 0; i < g.indices.size(); i += 3) {
      const auto& a = g.vertices[g.indices[i]];
      Vector3 face = Vector3::Cross(Pos(g.vertices[g.indices[i + 1]]) - Pos(a),
                                    Pos(g.vertices[g.indices[i + 2]]) - Pos(a));
      if (a.ny > 0.999f) up += face.magnitude() * 0.5f;
      if (a.ny < -0.999f) down += face.magnitude() * 0.5f;
    }
    EXPECT_NEAR(up, c.topArea, 1e-4f);
    EXPECT_NEAR(down, c.bottomArea, 1e-4f);
  }
}

}  // namespace
