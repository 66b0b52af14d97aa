// The battle camera's pitch search: of the poses that frame the level, it takes one that shows
// every basket top, and when a stacked pile hides a top at every pitch it still frames the
// level, hiding as few as it can, rather than giving up.
#include <gtest/gtest.h>

#include <vector>

#include "battle/CameraCtrlFraming.h"

namespace {

// A pile patch with a road behind it, seen from in front and above at a phone's shape.
class CameraFramingTest : public ::testing::Test {
 protected:
  std::optional<CameraFraming::Pose> Frame(const std::function<int(const dg::Vector3&)>& hidden) const {
    const CameraFraming::Lens lens{dg::Quaternion::Euler(50, 0, 0), 37, 0.3f};
    return CameraFraming::FitPitch(points_, targets_, {0, 20, -25}, lens, 35, 62, {540, 960}, {0, 0, 540, 960}, hidden);
  }
  static bool Same(const dg::Vector3& a, const dg::Vector3& b) { return (a - b).magnitude() < 1e-4f; }

  std::vector<dg::Vector3> points_{{-3, 0, -9}, {3, 0, -9}, {-3, 0, 8}, {3, 0, 8}, {0, 1.6f, 8}};
  std::vector<dg::Vector3> targets_{{0, 0.56f, -2}, {2, 0.56f, -8}};
};

TEST_F(CameraFramingTest, AvoidsAPoseThatHidesATopWhenAnotherShowsThemAll) {
  const auto best = Frame(nullptr);
  ASSERT_TRUE(best);
  const dg::Vector3 blocked = best->position;
  const auto other = Frame([&](const dg::Vector3& eye) { return Same(eye, blocked) ? 1 : 0; });
  ASSERT_TRUE(other);
  EXPECT_FALSE(Same(other->position, blocked));
}

TEST_F(CameraFramingTest, StillFramesTheLevelWhenEveryPoseHidesATop) {
  const auto best = Frame(nullptr);
  ASSERT_TRUE(best);
  const dg::Vector3 blocked = best->position;
  // One top hidden from the best pose, two from every other: the best one is still the pick.
  const auto pose = Frame([&](const dg::Vector3& eye) { return Same(eye, blocked) ? 1 : 2; });
  ASSERT_TRUE(pose);
  EXPECT_TRUE(Same(pose->position, blocked));
}

}  // namespace
