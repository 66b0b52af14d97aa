// Where parks and the conveyor may stand: parks along the board's back and side edges, facing
// into the board; the conveyor along the back edge, running towards +X.
#pragma once

#include "core/Footprint.h"
#include "core/PileRegion.h"
#include "core/Rng.h"

namespace levelgen {

struct ParkSite {
  double x = 0, z = 0;
  float heading = 0;
};

struct Sites {
  static constexpr double kConveyorFromBack = 0.65;
  static constexpr double kParkHalfWidth = 0.5, kParkHalfLength = 0.55;

  static double ConveyorZ(const PileRegion& region);
  static Footprint ConveyorArea(const PileRegion& region);
  static Footprint ParkArea(const ParkSite& site);
  // A site on the back edge or a side edge; side edges only when the conveyor takes the back.
  static ParkSite RandomParkSite(Rng& rng, const PileRegion& region, bool conveyor);
};

}  // namespace levelgen
