// The corridor rule asked with a margin: exact touches and near misses are told apart from
// clear crossings and clear gaps, so tools can refuse what rounding would decide.
#include "levelmodel/model/CorridorRule.h"

#include <gtest/gtest.h>

namespace {

using Varnel::CarHeading;
using Varnel::CarOutline;
using Varnel::Segment;

// Near a threshold: the answer with a positive margin differs from the one with a negative.
bool Near(const Segment& p, const Segment& q, float m) {
  return Varnel::SegmentsTouch(p, q, m) != Varnel::SegmentsTouch(p, q, -m);
}

TEST(CorridorRuleTest, SegmentsAskedWithAMargin) {
  struct Case {
    const char* what;
    Segment p, q;
    bool exact, near;
  } cases[] = {
      {"clear crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, false},
      {"clear gap", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, false},
      {"end point exactly on the other", {{0, 0}, {2, 0}}, {{1, 0}, {1, 3}}, true, true},
      {"collinear overlap", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, true, true},
      {"missing by less than the margin", {{0, 0}, {2, 0}}, {{1, 0.005f}, {1, 3}}, false, true},
      {"crossing by less than the margin", {{0, 0}, {2, 0}}, {{1, -0.005f}, {1, 3}}, true, true},
      {"missing by more than the margin", {{0, 0}, {2, 0}}, {{1, 0.05f}, {1, 3}}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Varnel::SegmentsTouch(c.p, c.q), c.exact) << c.what;
    EXPECT_EQ(Near(c.p, c.q, 0.01f), c.near) << c.what;
    EXPECT_EQ(Near(c.q, c.p, 0.01f), c.near) << c.what << " (swapped)";
  }
}

TEST(CorridorRuleTest, ASmallCarCrosswiseOnTheCorridorsEdgesIsAnExactTouch) {
  // A Small car (0.7 by 0.7) turned crosswise squarely ahead of another: its -X side lies on
  // the line of a corridor side. The exact rule says it blocks; the margin shows it hangs on
  // rounding.
  const CarOutline own = CarOutline::Of(CarHeading(0, 0, 0), 0.7f, 1.05f);
  const CarOutline square = CarOutline::Of(CarHeading(0, 3, 90), 0.7f, 0.7f);
  EXPECT_TRUE(Varnel::CorridorMeets(own, square));
  EXPECT_TRUE(Varnel::CorridorMeets(own, square, 0.01f));
  EXPECT_FALSE(Varnel::CorridorMeets(own, square, -0.01f));
  // Shifted half its width aside it blocks for certain; well aside, not at all.
  const CarOutline aside = CarOutline::Of(CarHeading(0.35f, 3, 90), 0.7f, 0.7f);
  EXPECT_TRUE(Varnel::CorridorMeets(own, aside, -0.01f));
  const CarOutline away = CarOutline::Of(CarHeading(2, 3, 90), 0.7f, 0.7f);
  EXPECT_FALSE(Varnel::CorridorMeets(own, away, 0.01f));
}

TEST(CorridorRuleTest, ACarWhollyInsideAWideCorridorDoesNotBlock) {
  // The rule looks at the corridor's sides only, not the ground between them: a car standing
  // wholly between the sides of a wider car's corridor is not touched by them.
  const CarOutline wide = CarOutline::Of(CarHeading(0, 0, 0), 3.0f, 1.5f);
  const CarOutline inside = CarOutline::Of(CarHeading(0, 3, 0), 0.7f, 0.7f);
  EXPECT_FALSE(Varnel::CorridorMeets(wide, inside, 0.01f));
}

}  // namespace
