// One level's configuration document: colour ranges along the car list and the stock of the
// car parks and the conveyor. Members the model does not read are kept as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnel {

struct LevelConfig {
  std::vector<std::vector<nlohmann::json>> carColor;  // [start, end, range] per colour range
  std::vector<int32_t> carWeight;
  int32_t parkingWeight = 0;
  int32_t sortWeight = 0;
  int32_t limitRank = 0;
  std::vector<std::vector<int32_t>> hardPoints;
  std::vector<int32_t> moveSpeed;
  std::vector<std::vector<int32_t>> item;
  std::vector<int32_t> addSpeed;
  std::vector<int32_t> transport;             // BusSize per conveyor car; empty: no conveyor
  std::vector<std::vector<int32_t>> carpark;  // BusSize per car of each car park, front first
  int32_t dragonCount = 1;
};

// Missing or null members keep their defaults; a member of the wrong kind throws json::type_error.
void from_json(const nlohmann::json& j, LevelConfig& c);
void to_json(nlohmann::json& j, const LevelConfig& c);

}  // namespace Varnel
