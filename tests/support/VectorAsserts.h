// Component-wise near-equality of vectors for test assertions.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace dgtest {

inline void ExpectNear(const dg::Vector3& a, const dg::Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace dgtest
