// Geometry and list helpers of the level model.
#include "levelmodel/util/ToolMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "levelmodel/model/ColorData.h"
#include "support/EngineTest.h"

namespace {

using Varnel::ToolMgr;
using V = dg::Vector2;

// Checks the model's stateless helpers with small inputs worked out by hand: segment tests and
// distances, ranking and slicing of lists, interpolation, shuffling and hex colours. The edges are
// the point here: segments that merely touch, a segment without length, ties, and requests larger
// than the list.
TEST(ToolMgrTest, SegmentIntersection) {
  struct Case {
    const char* what;
    V p1, p2, p3, p4;
    bool touch;
  } cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"shared end point only", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true},
      {"end point on the other's middle", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true},
      {"parallel apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
      {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
      {"would cross beyond an end", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
  };
  // Touching counts as intersecting. In the last case the lines meet at (2, 0), but the first
  // segment ends at x = 1.
  for (const Case& c : cases) EXPECT_EQ(ToolMgr::IsIntersecting(c.p1, c.p2, c.p3, c.p4), c.touch) << c.what;
}

TEST(ToolMgrTest, PointOnSegmentAndDistance) {
  EXPECT_TRUE(ToolMgr::IsPointOnSegment({2, 2}, {0, 0}, {2, 2}));   // end point
  EXPECT_TRUE(ToolMgr::IsPointOnSegment({0, 0}, {0, 0}, {2, 2}));   // start point
  EXPECT_FALSE(ToolMgr::IsPointOnSegment({3, 3}, {0, 0}, {2, 2}));  // beyond the end, same line
  EXPECT_FALSE(ToolMgr::IsPointOnSegment({-1, -1}, {0, 0}, {2, 2}));
  // Within the segment's bounding box but off its line, so a box check alone would not do.
  EXPECT_FALSE(ToolMgr::IsPointOnSegment({1, 1.5f}, {0, 0}, {2, 2}));
  EXPECT_FLOAT_EQ(ToolMgr::GetPointLineDistance({1, 1}, {0, 0}, {2, 0}), 1);
  // On the same line but 2 past the end: the distance is to the segment, not to the endless line.
  EXPECT_FLOAT_EQ(ToolMgr::GetPointLineDistance({4, 0}, {0, 0}, {2, 0}), 2);
  // A segment without length is treated as a point, here 3 and 4 away, hence 5.
  EXPECT_FLOAT_EQ(ToolMgr::GetPointLineDistance({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(ToolMgrTest, RankingAndPicks) {
  // Indices by falling value, the earlier one first on ties: the fives at 1 and 4, the 3 at 2,
  // then the first zero.
  EXPECT_EQ(ToolMgr::FetchMaxIndex({0, 5, 3, 0, 5, 0}, 4), (std::vector<int32_t>{1, 4, 2, 0}));
  // Asking for more than there is yields all the indices.
  EXPECT_EQ(ToolMgr::FetchMaxIndex({1, 2}, 5), (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(ToolMgr::ArraysEqual({1, 2}, {1, 2}));
  EXPECT_FALSE(ToolMgr::ArraysEqual({1, 2}, {1, 2, 3}));
  using Varnel::ColorType;
  // The bounds count from 1 and include both ends; in the next check the ninth place does not
  // exist and is dropped.
  EXPECT_EQ(ToolMgr::GetArrByLen(Varnel::ColorData::SortColor, {1, 4}),
            (std::vector<ColorType>{ColorType::Red, ColorType::Yellow, ColorType::LightBlue, ColorType::Blue}));
  EXPECT_EQ(ToolMgr::GetArrByLen(Varnel::ColorData::SortColor, {8, 9}), (std::vector<ColorType>{ColorType::Brown}));
  EXPECT_EQ(ToolMgr::Flatten({{1}, {}, {2, 3}}), (std::vector<int32_t>{1, 2, 3}));
  // 5.5 is cut to 5, not rounded; the next line shows a factor above 1 held at the end value.
  EXPECT_EQ(ToolMgr::Lerp(0, 10, 0.55f), 5);
  EXPECT_EQ(ToolMgr::Lerp(0, 10, 1.5f), 10);

  std::vector<int32_t> shuffled = {1, 2, 3, 4, 5, 6};
  ToolMgr::ShuffleArray(shuffled);
  // The shuffled order is not predictable here, so it is sorted away and the content compared.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));  // a permutation
}

class ToolMgrLogTest : public dgtest::EngineTest {};

TEST_F(ToolMgrLogTest, HexToColor) {
  dg::Color c = ToolMgr::HexToColor("#E64446");
  EXPECT_NEAR(c.r, 0xE6 / 255.0f, 1e-6f);
  // Checked before the bad text is tried, while the log can hold no failure from it.
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "To Color Failed"));
  ToolMgr::HexToColor("blue");
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Hex blue To Color Failed!"));
}

}  // namespace
