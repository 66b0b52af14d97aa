// Reading and writing level configuration documents.
#include "levelmodel/config/LevelConfig.h"

namespace Varnel {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

void from_json(const nlohmann::json& j, LevelConfig& c) {
  c = LevelConfig{};
  Read(j, "carColor", c.carColor);
  Read(j, "carWeight", c.carWeight);
  Read(j, "parkingWeight", c.parkingWeight);
  Read(j, "sortWeight", c.sortWeight);
  Read(j, "limitRank", c.limitRank);
  Read(j, "hardPoints", c.hardPoints);
  Read(j, "moveSpeed", c.moveSpeed);
  Read(j, "item", c.item);
  Read(j, "addSpeed", c.addSpeed);
  Read(j, "transport", c.transport);
  Read(j, "carpark", c.carpark);
  Read(j, "dragonCount", c.dragonCount);
}

void to_json(nlohmann::json& j, const LevelConfig& c) {
  j = nlohmann::json{{"carColor", c.carColor},   {"carWeight", c.carWeight}, {"parkingWeight", c.parkingWeight},
                     {"sortWeight", c.sortWeight}, {"limitRank", c.limitRank}, {"hardPoints", c.hardPoints},
                     {"moveSpeed", c.moveSpeed}, {"item", c.item},           {"addSpeed", c.addSpeed},
                     {"transport", c.transport}, {"carpark", c.carpark},     {"dragonCount", c.dragonCount}};
}

}  // namespace Varnel
