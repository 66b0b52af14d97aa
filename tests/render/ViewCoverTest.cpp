// A face counts as filling the view only when it reaches past every edge of it, in front of
// the eye and inside the depth range: otherwise skipping the colour clear would leave last
// frame's pixels on screen.
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "render/ViewCover.h"

using namespace dg;

namespace {

struct CoverCase {
  const char* what;
  MeshShape shape;
  Vector3 size, position;
  Vector3 cameraEuler;  // degrees
  bool covers;
};

TEST(ViewCoverTest, OnlyAFaceReachingPastEveryEdgeCovers) {
  const Vector3 eye{0, 5, -5};
  const CoverCase cases[] = {
      {"a wide ground seen from above", MeshShape::Box, {160, 0.1f, 110}, {0, -0.5f, 12}, {45, 0, 0}, true},
      {"a plane as wide", MeshShape::Plane, {160, 1, 110}, {0, -0.45f, 12}, {45, 0, 0}, true},
      {"a board in the middle", MeshShape::Box, {4, 0.1f, 4}, {0, 0, 0}, {45, 0, 0}, false},
      {"a ground off to one side", MeshShape::Box, {160, 0.1f, 110}, {85, -0.5f, 12}, {45, 0, 0}, false},
      {"the ground under a level gaze leaves the sky",
       MeshShape::Box,
       {160, 0.1f, 110},
       {0, -0.5f, 12},
       {0, 0, 0},
       false},
      {"a ground behind the eye", MeshShape::Box, {160, 0.1f, 110}, {0, -0.5f, -80}, {45, 0, 0}, false},
      {"a wall past the far plane", MeshShape::Box, {500, 500, 1}, {0, 5, 300}, {0, 0, 0}, false},
      {"a wall in front", MeshShape::Box, {500, 500, 1}, {0, 5, 30}, {0, 0, 0}, true},
      {"a round shape never counts", MeshShape::Cylinder, {500, 0.1f, 500}, {0, -0.5f, 12}, {45, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Quaternion rotation = Quaternion::Euler(c.cameraEuler);
    const Matrix4x4 viewProj = Matrix4x4::Perspective(60, 0.5625f, 0.3f, 100) * Matrix4x4::View(eye, rotation);
    MeshDesc desc;
    desc.shape = c.shape;
    desc.size = c.size;
    const Matrix4x4 world = Matrix4x4::TRS(c.position, Quaternion::identity(), {1, 1, 1});
    EXPECT_EQ(render::ShapeCoversView(desc, world, viewProj, eye, rotation * Vector3{0, 0, 1}, 0.004f), c.covers);
  }
}

// A box's faces are culled from behind: a face seen from inside the box never counts.
TEST(ViewCoverTest, AFaceSeenFromBehindDoesNotCover) {
  const Vector3 eye{0, 0, 0};
  const Quaternion rotation = Quaternion::Euler(0, 0, 0);
  const Matrix4x4 viewProj = Matrix4x4::Perspective(60, 0.5625f, 0.3f, 100) * Matrix4x4::View(eye, rotation);
  MeshDesc box;
  box.size = {200, 200, 20};
  const Matrix4x4 around = Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {1, 1, 1});
  EXPECT_FALSE(render::ShapeCoversView(box, around, viewProj, eye, {0, 0, 1}, 0.004f));
  MeshDesc plane;
  plane.shape = MeshShape::Plane;
  plane.size = {200, 1, 200};
  // A plane is drawn from both sides.
  const Matrix4x4 facing = Matrix4x4::TRS({0, 0, 10}, Quaternion::Euler(-90, 0, 0), {1, 1, 1});
  EXPECT_TRUE(render::ShapeCoversView(plane, facing, viewProj, eye, {0, 0, 1}, 0.004f));
}

}  // namespace
