// Makes a level map from a plan: parks and their target baskets first, then the ground
// baskets, then baskets lying on others, each placement kept only if the board stays sound
// (inside the walls, no overlap on one height, no waiting cycle for the model or the battle,
// enough baskets free at the start, every park's target the nearest basket in its exit cone).
#pragma once

#include <optional>
#include <string>

#include "core/MapPlan.h"
#include "levelmodel/map/LayerTypeData.h"

namespace levelgen {

struct GeneratedMap {
  LayerTypeData map;
  int attempts = 0;  // whole-board restarts it took
};

// Deterministic for a given plan. nullopt with `error` set when no board fits the plan.
std::optional<GeneratedMap> GenerateMap(const MapPlan& plan, std::string* error);

}  // namespace levelgen
