// Park and conveyor sites.
#include "core/Sites.h"

#include <cmath>

#include "levelmodel/map/BattleLayout.h"

namespace levelgen {

namespace {
double Snap(double v) { return std::round(v / 0.05) * 0.05; }
}  // namespace

Footprint Sites::ConveyorArea() {
  Footprint f;
  f.cz = kConveyorZ;
  f.heading = 90;
  f.halfW = kConveyorZ - BattleLayout::Exact::kBoardMinZ;  // down to the back edge, as far up again
  f.halfL = BattleLayout::Exact::kBoardMaxX;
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

ParkSite Sites::RandomParkSite(Rng& rng, bool conveyor) {
  const int edge = conveyor ? 1 + rng.Below(2) : rng.Below(3);
  ParkSite s;
  switch (edge) {
    case 0:  // back edge, facing the turret row
      s.x = Snap(rng.Range(-3.8, 3.8));
      s.z = BattleLayout::Exact::kBoardMinZ + kParkHalfLength;
      s.heading = 0;
      break;
    case 1:  // left edge, facing +X
      s.x = BattleLayout::Exact::kBoardMinX + kParkHalfLength;
      s.z = Snap(rng.Range(-11.0, -3.0));
      s.heading = 90;
      break;
    default:  // right edge, facing -X
      s.x = BattleLayout::Exact::kBoardMaxX - kParkHalfLength;
      s.z = Snap(rng.Range(-11.0, -3.0));
      s.heading = 270;
      break;
  }
  return s;
}

}  // namespace levelgen
