// One generated level: the map with every basket coloured, its colours in map order and the
// number of balls the level model made for it. Cached as JSON in the store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levelmodel/map/BasketArrangeData.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/map/LayerTypeData.h"

namespace Varnel {
class LevelInfo;
}

class LevelData {
 public:
  int LevelID = 0;  // the map id the data was generated from
  // The visit's own map document it was generated from ("LevelMap_10_at81"); empty for the map
  // id's own map, as in documents written before visits had maps.
  std::string MapDocument;
  int AllBallCount = 0;
  ::LayerTypeData LayerTypeData;
  std::vector<ColorType> BasketColorTypeList;
  // The four lists below are carried in the document and empty in every level.
  std::vector<std::vector<BasketArrangeData>> BasketParkingDataList;
  std::vector<std::vector<ColorType>> BasketParkingDataColorTypeList;
  std::vector<BasketArrangeData> BasketConveyerDataList;
  std::vector<ColorType> BasketConveyerDataColorTypeList;

  // Takes the map and copies the colour of the model's i-th map car onto basket i.
  void SetData(const ::LayerTypeData& layerTypeData, const Varnel::LevelInfo& levelInfo);
  // Puts the cached colours back onto the baskets, by position.
  void ReadBasketColor();

  // Parses a cached document; text that does not parse logs an error naming `source` and
  // yields nullopt.
  static std::optional<LevelData> FromJsonText(std::string_view text, std::string_view source);
  std::string ToJsonText() const;
};

// The cached document's JSON form; reading throws json::exception on a document that is not
// level data (ToolMgr.Loader turns that into a logged error).
void to_json(nlohmann::json& j, const LevelData& d);
void from_json(const nlohmann::json& j, LevelData& d);
