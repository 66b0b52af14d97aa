// Park and conveyor sites.
#include "core/Sites.h"

#include <cmath>

#include "core/PileRegion.h"

namespace levelgen {

namespace {
double Snap(double v) { return std::round(v / 0.05) * 0.05; }
}  // namespace

double Sites::ConveyorZ(const PileRegion& region) { return region.minZ + kConveyorFromBack; }

Footprint Sites::ConveyorArea(const PileRegion& region) {
  Footprint f;
  f.cz = ConveyorZ(region);
  f.heading = 90;
  f.halfW = kConveyorFromBack;                // down to the back edge, as far up again
  f.halfL = BattleLayout::Exact::kBoardMaxX;  // the belt spans the board
  return f;
}

Footprint Sites::ParkArea(const ParkSite& site) {
  Footprint f;
  f.cx = site.x;
  f.cz = site.z;
  f.heading = site.heading;
  f.halfW = kParkHalfWidth;
  f.halfL = kParkHalfLength;
  return f;
}

ParkSite Sites::RandomParkSite(Rng& rng, const PileRegion& region, bool conveyor) {
  const int edge = conveyor ? 1 + rng.Below(2) : rng.Below(3);
  ParkSite s;
  switch (edge) {
    case 0:  // back edge, facing the turret row
      s.x = Snap(rng.Range(region.minX + 0.8, region.maxX - 0.8));
      s.z = region.minZ + kParkHalfLength;
      s.heading = 0;
      break;
    case 1:  // left edge, facing +X
      s.x = region.minX + kParkHalfLength;
      s.z = Snap(rng.Range(region.minZ + 2.0, region.maxZ - 1.4));
      s.heading = 90;
      break;
    default:  // right edge, facing -X
      s.x = region.maxX - kParkHalfLength;
      s.z = Snap(rng.Range(region.minZ + 2.0, region.maxZ - 1.4));
      s.heading = 270;
      break;
  }
  return s;
}

}  // namespace levelgen
