// Where a finger touches a basket: the middle of its drawn box's top face, and the middle of the
// box side that faces the eye.
#pragma once

#include "engine/math/Vector3.h"

class BasketView;

struct BasketTapPoints {
  dg::Vector3 top;
  dg::Vector3 side;
};

// World points on the drawn box as it stands now (stretch, shake and bump included).
BasketTapPoints TapPointsOf(const BasketView& basket, const dg::Vector3& eye);
