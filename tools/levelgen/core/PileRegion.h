// The patch of the board a map's pile, parks and conveyor stand on. Spread over the whole board,
// a big pile's farthest baskets come out too small for a thumb on a phone, so a pile keeps to
// the smallest patch by the turret row that holds it, one that the battle camera frames close.
#pragma once

#include <vector>

#include "levelmodel/map/BattleLayout.h"

namespace levelgen {

struct PileRegion {
  double minX = BattleLayout::Exact::kBoardMinX, maxX = BattleLayout::Exact::kBoardMaxX;
  double minZ = BattleLayout::Exact::kBoardMinZ, maxZ = BattleLayout::Exact::kBoardMaxZ;

  double Width() const { return maxX - minX; }
  double Depth() const { return maxZ - minZ; }
  bool Holds(double x, double z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }

  // The patches a map tries, smallest first, ending with the whole board.
  static const std::vector<PileRegion>& Ladder();
};

}  // namespace levelgen
