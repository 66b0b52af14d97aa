// The patch sizes a pile may take, centred across the board and reaching to the turret row.
#include "core/PileRegion.h"

namespace levelgen {

namespace {
PileRegion Patch(double halfWidth, double depth) {
  PileRegion r;
  r.minX = -halfWidth;
  r.maxX = halfWidth;
  r.minZ = r.maxZ - depth;
  return r;
}
}  // namespace

const std::vector<PileRegion>& PileRegion::Ladder() {
  static const std::vector<PileRegion> ladder{Patch(2.6, 6.6), Patch(2.8, 7.2),  Patch(3.0, 8.0), Patch(3.3, 8.8),
                                              Patch(3.6, 9.6), Patch(4.0, 10.4), PileRegion{}};
  return ladder;
}

}  // namespace levelgen
