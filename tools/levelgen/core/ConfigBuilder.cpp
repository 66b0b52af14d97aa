// Configuration documents of the shipped levels.
#include "core/ConfigBuilder.h"

#include <algorithm>
#include <string>

#include "core/Rng.h"

namespace levelgen {

namespace {
using Json = nlohmann::ordered_json;

// Turns plans and their finished maps into two JSON documents, one with a configuration per key
// and one saying which key each level and each later visit uses. BuildConfigs walks the plans,
// then the visits, takes a key from KeyFor and calls Config just when that key is new, so plans
// that share a key get the configuration of the first. Plans and maps are paired by index and must
// be equally long.
Json ColourRanges(int colours, int ranges) {
  Json list = Json::array();
  if (ranges <= 1) {
    list.push_back(Json::array({1, 100, Json::array({1, colours})}));
  } else if (ranges == 2) {
    list.push_back(Json::array({1, 50, Json::array({1, colours - 1})}));
    list.push_back(Json::array({51, 100, Json::array({2, colours})}));
  } else {
    // Each window is colours - 2 wide and starts one colour later than the last. With 5 colours
    // the bands draw from 1 to 3, 2 to 4 and 3 to 5.
    list.push_back(Json::array({1, 33, Json::array({1, colours - 2})}));
    list.push_back(Json::array({34, 66, Json::array({2, colours - 1})}));
    list.push_back(Json::array({67, 100, Json::array({3, colours})}));
  }
  return list;
}

// Car sizes as the model counts them: 1 Little, 2 Middle, 3 Big.
Json Stock(Rng& rng, int cars) {
  Json list = Json::array();
  for (int i = 0; i < cars; ++i) list.push_back(1 + rng.Below(3));
  return list;
}

Json Config(const MapPlan& plan, const LayerTypeData& map) {
  // Deriving the seed from the plan makes the stocks repeatable, while the XOR keeps it different
  // from the seed that placement starts with. The conveyor draws before the parks, so changing
  // that order changes the stocks.
  Rng rng(plan.seed ^ 0x5EEDC0DEull);
  Json c;
  c["carColor"] = ColourRanges(plan.colours, plan.colourRanges);
  // Carried for the designers; the difficulty mode chosen in code sets the live values.
  c["carWeight"] = Json::array({20, 10, 10, 1, 1, 1});
  c["parkingWeight"] = 10;
  c["sortWeight"] = 10;
  c["limitRank"] = 0;
  c["hardPoints"] = Json::array({Json::array({20, 25}), Json::array({30, 35}), Json::array({40, 45}),
                                 Json::array({60, 65}), Json::array({70, 75})});
  c["moveSpeed"] = Json::array({1});
  c["item"] = Json::array();
  c["addSpeed"] = Json::array();
  c["transport"] = map.ConveyerData ? Stock(rng, std::max(1, plan.conveyorCars)) : Json::array();
  Json parks = Json::array();
  for (size_t j = 0; j < map.ParkingDataList.size(); ++j) parks.push_back(Stock(rng, std::max(1, plan.parkCars)));
  c["carpark"] = parks;
  return c;
}

std::string KeyFor(const MapPlan& plan, const LayerTypeData& map) {
  // The order of the tests matters: a map with both parks and a conveyor gets a park key. A plain
  // map with 5 colours in 2 ranges becomes "Pile_5x2".
  if (plan.mapId == 0) return "Tutorial";
  if (!map.ParkingDataList.empty()) return "Park_" + std::to_string(plan.mapId);
  if (map.ConveyerData) return "Conveyor_" + std::to_string(plan.mapId);
  return "Pile_" + std::to_string(plan.colours) + "x" + std::to_string(plan.colourRanges);
}

}  // namespace

ConfigDocs BuildConfigs(const std::vector<MapPlan>& plans, const std::vector<LayerTypeData>& maps,
                        const std::vector<VisitMap>& visitPlans, const std::vector<LayerTypeData>& visitMaps) {
  ConfigDocs docs;
  docs.levelConfig = Json::object();
  Json values = Json::array();
  for (size_t i = 0; i < plans.size(); ++i) {
    const std::string key = KeyFor(plans[i], maps[i]);
    if (!docs.levelConfig.contains(key)) docs.levelConfig[key] = Config(plans[i], maps[i]);
    values.push_back(Json::array({plans[i].mapId, key}));
  }
  // A later visit plays its own map, with its own configuration where the map's kind needs one.
  Json visits = Json::array();
  for (size_t i = 0; i < visitPlans.size(); ++i) {
    const VisitMap& visit = visitPlans[i];
    std::string key = KeyFor(visit.plan, visitMaps[i]);
    // The suffix keeps a visit from picking up the stocks of a level with the same map id: park
    // map 7 at visit 12 becomes "Park_7_at12".
    if (!visitMaps[i].ParkingDataList.empty() || visitMaps[i].ConveyerData) key += "_at" + std::to_string(visit.index);
    if (!docs.levelConfig.contains(key)) docs.levelConfig[key] = Config(visit.plan, visitMaps[i]);
    visits.push_back(Json::array({visit.index, key, visit.document}));
  }
  docs.theme0 = Json::object();
  docs.theme0["values"] = values;
  docs.theme0["visits"] = visits;
  return docs;
}

}  // namespace levelgen
