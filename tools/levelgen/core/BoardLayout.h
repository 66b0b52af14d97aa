// The battle board as level maps see it: where baskets may stand, how big they are, the walls
// that end every exit and the heights of stacked baskets.
#pragma once

#include "levelmodel/map/ScaleType.h"

namespace levelgen {

struct BoardLayout {
  // The pile's area on the ground plane.
  static constexpr double kMinX = -4.6, kMaxX = 4.6, kMinZ = -13.0, kMaxZ = -1.6;
  // Boundary walls: "Left", "Right", "Down", "Top".
  static constexpr double kWallLeft = -5.0, kWallRight = 5.0, kWallDown = -13.5, kWallTop = -1.3;

  static constexpr double kBasketWidth = 0.7;
  static constexpr double kBasketHeight = 1.2;  // collider height from the ground up
  static constexpr double kLayerStep = 0.6;     // a basket lying on another stands this much higher
  static constexpr double kMinStackRise = 0.6;
  static constexpr double kRayHeight = 0.8;     // exit rays start this far above the root
  static constexpr double kRayHalfSpread = 0.43;
  static constexpr double kRayLength = 25.0;
  // Beyond this height difference the upper basket pins the lower one.
  static constexpr double kPinRise = 0.5;
  // The stretch of the trigger volume over the collider.
  static constexpr double kTriggerMargin = 0.1;

  // Footprint length along the basket's forward axis, as the level model measures it.
  static constexpr double LengthOf(ScaleType s) {
    switch (s) {
      case ScaleType::Small: return 0.7;
      case ScaleType::Large: return 1.5;
      default: return 1.05;
    }
  }
  static constexpr bool IsScaleType(int v) { return v == 4 || v == 6 || v == 10; }
};

}  // namespace levelgen
