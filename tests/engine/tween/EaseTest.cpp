// Every ease starts at 0 and ends at 1; a few known midpoints pin the curve shapes.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using dg::Ease;

TEST(EaseTest, EveryCurveHitsBothEndPoints) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(dg::Easing::Name(e)));
    EXPECT_FLOAT_EQ(dg::Easing::Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(dg::Easing::Evaluate(e, 1), 1);
    EXPECT_EQ(dg::Easing::FromName(dg::Easing::Name(e)), e);
  }
}

TEST(EaseTest, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::Unset, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InOutCubic, 0.5f, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(dg::Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << dg::Easing::Name(c.ease);
  // Back overshoots: below 0 early on the way in, above 1 on the way out.
  EXPECT_LT(dg::Easing::Evaluate(Ease::InBack, 0.2f), 0);
  EXPECT_GT(dg::Easing::Evaluate(Ease::OutBack, 0.8f), 1);
  EXPECT_FALSE(dg::Easing::FromName("Wobbly"));
}

}  // namespace
