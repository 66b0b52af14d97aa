// What one map should be like: its seed and difficulty parameters, and the curve that derives
// them from the order in which players meet the maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

struct MapPlan {
  int mapId = 0;
  int rank = 0;  // 0 = the first map a player meets
  uint64_t seed = 0;
  int baskets = 4;        // baskets of the pile
  int colours = 2;        // colours the configuration allows
  int colourRanges = 1;   // colour ranges along the basket list
  double stackShare = 0;  // share of pile baskets lying on another
  int maxLayer = 0;       // highest layer (0 = ground only)
  double turnShare = 0;   // share facing sideways
  double backShare = 0;   // share facing away from the turret row
  double smallShare = 0.4, largeShare = 0.2;
  double freeShare = 0.5;  // at least this share of baskets can leave at the start (min 2)
  int parks = 0;           // basket parks
  int parkCars = 0;        // baskets queued in each park
  bool conveyor = false;
  int conveyorCars = 0;

  int MinFree() const;
};

// A later visit of a map that is played on a map document of its own, planned with the weight
// of the levels around that visit.
struct VisitMap {
  int index = 0;         // the level index of the visit
  std::string document;  // "LevelMap_10_at81"
  MapPlan plan;
};

// The shipped maps are ids 0 to kShippedMaps - 1.
extern const int kShippedMaps;
// The map id the level manager plays at a level index.
int MapAtLevelIndex(int index);
// The map ids in the order players first meet them (level index 0, 1, 2, ... remapped).
std::vector<int> MeetingOrder();
// The plan of map `mapId` on the difficulty curve.
MapPlan PlanFor(int mapId);
// All 70 plans, by map id.
std::vector<MapPlan> AllPlans();
// Every later visit up to the last planned level, each with its own map, in play order.
std::vector<VisitMap> AllVisitMaps();
// Boss levels: every fifth level index (the player's 5th, 10th, ...).
bool IsBossIndex(int index);
// The boss levels that are the curve's peaks, and the lighter levels right after them.
bool IsPeakIndex(int index);
bool IsRestIndex(int index);

}  // namespace levelgen
