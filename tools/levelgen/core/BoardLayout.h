// What level maps add to the battle's layout (levelmodel/map/BattleLayout.h): the heights of
// stacked baskets and the footprint lengths the level model measures.
#pragma once

#include "levelmodel/map/ScaleType.h"

namespace levelgen {

struct BoardLayout {
  static constexpr double kLayerStep = 0.6;  // a basket lying on another stands this much higher
  static constexpr double kMinStackRise = 0.6;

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
