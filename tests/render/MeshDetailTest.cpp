// Round shapes lose segments only where the flattened arcs stay under half a pixel off the curve.
#include <gtest/gtest.h>

#include "render/MeshDetail.h"

using namespace dg;

namespace {

TEST(MeshDetailTest, SegmentsFollowTheCurveSizeOnScreen) {
  MeshDesc sphere;
  sphere.shape = MeshShape::Sphere;
  sphere.segments = 16;
  MeshDesc ball = sphere;
  ball.segments = 20;
  MeshDesc rounded;
  rounded.shape = MeshShape::RoundedBox;
  rounded.size = {1, 0.3f, 1};
  rounded.radius = 0.1f;
  MeshDesc box;
  struct Case {
    const char* what;
    const MeshDesc& desc;
    float curvePixels;
    int segments;
  };
  const Case cases[] = {
      {"a sphere filling the screen keeps all", sphere, 400, 16},
      // 8 segments stray half a pixel from a curve of 6.6 px radius, 1.5 px from one of 20 px.
      {"a sphere of 20 px radius keeps all", sphere, 20, 16},
      {"a sphere of 6 px radius halves", sphere, 6, 8},
      {"never fewer than 8", sphere, 1, 8},
      {"20 segments: 10 at 8 px", ball, 8, 10},
      {"20 segments: 8 when tiny", ball, 2, 8},
      {"a rounded box with 4 px corners halves", rounded, 4, 8},
      {"a rounded box with 40 px corners keeps all", rounded, 40, 16},
      {"a box has no curve", box, 1, box.segments},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(render::AtDetail(c.desc, render::DetailLevel(c.desc, c.curvePixels)).segments, c.segments);
  }
  EXPECT_FLOAT_EQ(render::CurveRadius(rounded), 0.1f);
  EXPECT_FLOAT_EQ(render::CurveRadius(sphere), 0.5f);
}

}  // namespace
