// Writes the two configuration documents for a set of maps: "LevelConfig" (a configuration per
// key: colour ranges, park and conveyor stocks) and "theme0" (the key of every level id, and
// of every later visit with its map document).
// Plain maps with the same colour scheme share one key; park and conveyor maps have their own.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "core/MapPlan.h"
#include "levelmodel/map/LayerTypeData.h"

namespace levelgen {

struct ConfigDocs {
  nlohmann::ordered_json levelConfig;
  nlohmann::ordered_json theme0;
};

// `maps[i]` is the map of `plans[i]`, `visitMaps[i]` that of `visitPlans[i]`; park and conveyor
// stocks follow what the map holds.
ConfigDocs BuildConfigs(const std::vector<MapPlan>& plans, const std::vector<LayerTypeData>& maps,
                        const std::vector<VisitMap>& visitPlans = {}, const std::vector<LayerTypeData>& visitMaps = {});

}  // namespace levelgen
