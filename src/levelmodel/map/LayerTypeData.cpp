// Text form of level maps.
#include "levelmodel/map/LayerTypeData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// Converts level maps between JSON text and LayerTypeData through the header's conversion
// templates. Reading parses the text, checks the root, converts the fields and only then applies
// the size limits, so 1000 baskets pass and 1001 are refused. Syntax and field errors both end in
// the one catch. Writing uses ordered_json because plain json would sort the members by name.
std::optional<LayerTypeData> LayerTypeData::FromJsonText(std::string_view text, std::string_view source) {
  try {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) {
      dg::Log::Error("Level map " + std::string(source) + " is not a JSON object");
      return std::nullopt;
    }
    auto map = j.get<LayerTypeData>();
    if (map.BasketTypeList.size() > kMaxBaskets || map.ParkingDataList.size() > kMaxParks) {
      dg::Log::Error("Level map " + std::string(source) + " holds " + std::to_string(map.BasketTypeList.size()) +
                     " baskets and " + std::to_string(map.ParkingDataList.size()) + " parks; the game plays at most " +
                     std::to_string(kMaxBaskets) + " baskets and " + std::to_string(kMaxParks) + " parks");
      return std::nullopt;
    }
    return map;
  } catch (const nlohmann::json::exception& e) {
    dg::Log::Error("Level map " + std::string(source) + " does not parse: " + e.what());
    return std::nullopt;
  }
}

std::string LayerTypeData::ToJsonText() const {
  nlohmann::ordered_json j = *this;
  return j.dump(2);
}
