// Plays a level on the level model alone, greedily and without props: balls are requested
// until the chains hold `chainCap` live balls, each turret slot shoots one ball of its colour per
// round, and a free slot takes a basket that can leave (the battle's rays and stacking for pile
// baskets, the queue order for park and conveyor baskets), the colour most present in the
// chains first. A level that jams this way with six slots cannot be won without props.
#pragma once

#include <optional>
#include <string>

#include "levelmodel/map/LayerTypeData.h"

struct PlayResult {
  bool cleared = false;
  int longestChain = 0;  // most live balls at once
  int basketsMoved = 0;
  std::string stuck;  // why play stopped, when not cleared
};

// Replaces the current engine (a fresh store, as on a new install). `visit` is the level index
// whose configuration theme0 gives the map, if not the map id's own.
PlayResult SimulatePlay(const LayerTypeData& map, int mapId, int chainCap, std::optional<int> visit = std::nullopt);
