// The difficulty curve of the shipped maps.
#include "core/MapPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "progression/level/LevelMgr.h"

namespace levelgen {

namespace {
constexpr int kMaps = LevelMgr::kMapCount;
constexpr uint64_t kSeedBase = 52000;
// Maps whose layout from the base seed could not be cleared reliably by a fair player (the
// autoplay bot, in all its playing styles) take another seed; their plan is unchanged. Maps 65
// and 67 buried the colours the chain asks for first under stacks and long blocking chains, so
// the slots filled with colours the road did not want and the bot needed three or four tries.
// Maps 64 and 67 (on their current plans) lost nearly every careless game, far below their
// neighbours.
constexpr std::pair<int, uint64_t> kSeedOverrides[] = {{50, 75050}, {64, 84064}, {65, 77065}, {67, 83067}};

bool IsParkMap(int mapId) {
  const auto& parks = LevelMgr::Instance().parkLevelList;
  return std::find(parks.begin(), parks.end(), mapId) != parks.end();
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The ranks from which colours and ranges rise to a careless player's first losses, and to
// one loss in five or so.
constexpr int kFirstLossRank = 10;
constexpr int kFiveColourRank = 14;
// Past the knee the load grows far more slowly than the rank: careless play should stay
// possible on the last maps, about every other game.
constexpr double kLoadKnee = 20;
constexpr double kLateLoadSlope = 0.75;

// How far towards its return a park map is planned.
constexpr double kParkLean = 0.4;
// More colours than this jam a careless player's slots nearly every game.
constexpr int kMostColours = 6;

// The rank whose load a map carries (baskets, colours, stacking, free share).
double LoadRank(int rank) { return rank <= kLoadKnee ? rank : kLoadKnee + (rank - kLoadKnee) * kLateLoadSlope; }
}  // namespace

const int kShippedMaps = kMaps;

int MapAtLevelIndex(int index) { return LevelMgr::Instance().GetLevel(LevelMgr::ChangeLevel(index)); }

int MapPlan::MinFree() const { return std::max(2, Round(baskets * freeShare)); }

std::vector<int> MeetingOrder() {
  std::vector<int> order;
  std::vector<bool> met(kMaps, false);
  for (int index = 0; static_cast<int>(order.size()) < kMaps && index < 100000; ++index) {
    const int map = MapAtLevelIndex(index);
    if (map >= 0 && map < kMaps && !met[static_cast<size_t>(map)]) {
      met[static_cast<size_t>(map)] = true;
      order.push_back(map);
    }
  }
  return order;
}

// How many distinct maps a player has met when map `mapId` comes back a second time; -1 when
// it never does within the levels anyone plays.
int ReturnRank(int mapId) {
  std::vector<bool> met(kMaps, false);
  int distinct = 0, seen = 0;
  for (int index = 0; index < 400; ++index) {
    const int map = MapAtLevelIndex(index);
    if (map < 0 || map >= kMaps) continue;
    if (map == mapId && ++seen == 2) return distinct;
    if (!met[static_cast<size_t>(map)]) {
      met[static_cast<size_t>(map)] = true;
      ++distinct;
    }
  }
  return -1;
}

MapPlan PlanFor(int mapId) {
  const std::vector<int> order = MeetingOrder();
  MapPlan p;
  p.mapId = mapId;
  p.rank = static_cast<int>(std::find(order.begin(), order.end(), mapId) - order.begin());
  // Park maps come back among much harder levels: their layout (colours, stacking, headings)
  // is planned part of the way towards the return, their ball count at the first visit.
  const int firstRank = p.rank;
  if (IsParkMap(mapId))
    if (const int back = ReturnRank(mapId); back > p.rank) p.rank = p.rank + Round(kParkLean * (back - p.rank));
  p.seed = kSeedBase + static_cast<uint64_t>(mapId);
  for (const auto& [map, seed] : kSeedOverrides)
    if (map == mapId) p.seed = seed;
  if (mapId == 0) {
    // The tutorial: four baskets side by side, all free.
    p.baskets = 4;
    p.colours = 4;
    p.freeShare = 1.0;
    return p;
  }
  const double load = LoadRank(p.rank);
  const double d = load / static_cast<double>(kMaps - 1);
  p.baskets = std::clamp(Round(6 + 54 * std::pow(d, 1.1)), 6, 60);
  p.colours = std::clamp(2 + Round(6 * d), 2, kMostColours);
  // From the second dozen a careless player should meet a first loss now and then.
  if (p.rank >= kFirstLossRank) p.colours = std::max(p.colours, p.rank >= kFiveColourRank ? 5 : 4);
  p.colours = std::min(p.colours, std::max(2, p.baskets / 3));
  p.colourRanges = p.rank < kFirstLossRank ? 1 : d < 0.7 ? 2 : 3;
  if (p.colours < p.colourRanges + 2) p.colourRanges = 1;
  // Stacking follows the rank itself: a basket lying on another shows its sides over the ones
  // in front, and it is what late maps grow in while their load rises slowly.
  p.stackShare = p.rank < 6 ? 0.0 : 0.35 * std::pow((p.rank - 6) / double(kMaps - 7), 0.8);
  p.maxLayer = p.stackShare == 0 ? 0 : p.rank >= 40 ? 2 : 1;
  p.turnShare = p.rank < 3 ? 0.0 : 0.45 * std::min(1.0, d * 1.5);
  p.backShare = p.rank < 20 ? 0.0 : 0.15 * d;
  p.smallShare = 0.4 - 0.15 * d;
  p.largeShare = 0.2 + 0.15 * d;
  p.freeShare = std::max(0.12, 0.7 - 0.6 * d);
  if (IsParkMap(mapId)) {
    p.parks = d < 0.25 ? 1 : d < 0.6 ? 2 : 3;
    p.parkCars = 2 + Round(2 * d);
    // The parks' baskets bring balls too: the pile is smaller by as many baskets.
    const double first = LoadRank(firstRank) / static_cast<double>(kMaps - 1);
    p.baskets = std::max(6, std::clamp(Round(6 + 54 * std::pow(first, 1.1)), 6, 60) - p.parks * p.parkCars);
  } else if (p.rank >= 45 && p.rank % 3 == 0) {
    p.conveyor = true;
    p.conveyorCars = 3 + Round(2 * d);
    // Its baskets come on top of the pile, not out of it: they count against the pile twice
    // over, and more of the pile is free.
    p.baskets = std::max(6, p.baskets - 2 * p.conveyorCars);
    p.freeShare += 0.1;
  }
  return p;
}

std::vector<MapPlan> AllPlans() {
  std::vector<MapPlan> plans;
  for (int id = 0; id < kMaps; ++id) plans.push_back(PlanFor(id));
  return plans;
}

}  // namespace levelgen
