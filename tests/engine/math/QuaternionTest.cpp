// Rotation convention: left-handed, Y up, Euler degrees applied Z, X, then Y.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "support/VectorAsserts.h"

using dg::Quaternion;
using dg::Vector3;

using dgtest::ExpectNear;

// Checks rotations mostly by what they do to sample vectors, because different Euler angles can
// describe the same turn. Angles are compared directly only where one answer is expected. The last
// test covers reading and writing hex colours.
TEST(Quaternion, YawTurnsForwardTowardsRight) {
  // θ about Y: (x, 0, z) → (x cos θ + z sin θ, 0, −x sin θ + z cos θ).
  struct Case {
    float deg;
    Vector3 in, out;
  } cases[] = {
      {90, {0, 0, 1}, {1, 0, 0}},
      {90, {1, 0, 0}, {0, 0, -1}},
      {180, {0, 0, 1}, {0, 0, -1}},
      {-90, {0, 0, 1}, {-1, 0, 0}},
      {30,
       {2, 0, 1},
       {2 * std::cos(0.5235988f) + std::sin(0.5235988f), 0, -2 * std::sin(0.5235988f) + std::cos(0.5235988f)}},
  };
  for (const auto& c : cases) {
    // Both ways of building a yaw must agree with the formula. The 30 degree case takes (2, 0, 1)
    // to about (2.232, 0, -0.134).
    ExpectNear(Quaternion::Euler(0, c.deg, 0) * c.in, c.out);
    ExpectNear(Quaternion::AngleAxis(c.deg, Vector3::up()) * c.in, c.out);
  }
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // A product applies its rightmost factor first, so this turns 50 about Z, then 30 about X, then
  // 40 about Y.
  Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(50, Vector3::forward());
  Vector3 v{0.3f, -1.2f, 2.0f};
  ExpectNear(q * v, composed * v);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 angles[] = {{0, 0, 0}, {10, 20, 30}, {80, 270, 15}, {300, 45, 359}, {0, 135, 0}, {45, 0, 200}};
  for (const auto& a : angles) {
    Quaternion q = Quaternion::Euler(a);
    Vector3 back = q.eulerAngles();
    // Same rotation (the angles themselves may differ by an equivalent set).
    Vector3 v{1, 2, 3};
    // An input such as x = 300 may come back as another set of angles, so the rotated vectors are
    // compared instead.
    ExpectNear(Quaternion::Euler(back) * v, q * v);
    for (int i = 0; i < 3; ++i) {
      // Each returned angle lies in [0, 360): 0 is allowed, 360 is not.
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  // For these small angles the very same numbers must return.
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
}

TEST(Quaternion, LookRotationSlerpAndInverse) {
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
  ExpectNear(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
  ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::forward(), {0, 1, 0});  // up parallel to forward
  Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  ExpectNear(half.eulerAngles(), {0, 45, 0});
  Quaternion q = Quaternion::Euler(12, 34, 56);
  // The inverse undoes the turn, so the product leaves the vector as it was.
  ExpectNear((Quaternion::Inverse(q) * q) * Vector3{1, 2, 3}, {1, 2, 3});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
}

TEST(Color, ParsesHexForms) {
  EXPECT_EQ(dg::Color::FromHex("#FF0000"), dg::Color(1, 0, 0, 1));
  // Lower case and a missing # are accepted, and the last two digits are alpha. ToHex writes upper
  // case with the # and alpha.
  EXPECT_EQ(dg::Color::FromHex("00ff0080")->ToHex(), "#00FF0080");
  EXPECT_EQ(dg::Color::FromHex("#fff"), dg::Color(1, 1, 1, 1));
  // Covers empty text, wrong lengths of 2 and 7 digits, and right lengths with a letter that is
  // not a hex digit, as the r in "red".
  for (const char* bad : {"", "#12", "#GG0000", "#1234567", "red"}) EXPECT_FALSE(dg::Color::FromHex(bad)) << bad;
}
