// One level map: the baskets of the pile, the basket parks and the conveyor, as stored in the
// "Refjson/LevelMap_<id>" text assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelmodel/map/BaseArrangeData.h"
#include "levelmodel/map/BasketArrangeData.h"

struct LayerTypeData {
  // The most baskets and basket parks a map may hold. Shipped maps hold at most 60 baskets;
  // the blocking analysis grows with the square of the count, and past these a level no
  // longer fits the screen or starts in reasonable time.
  static constexpr size_t kMaxBaskets = 1000;
  static constexpr size_t kMaxParks = 100;

  std::vector<BasketArrangeData> BasketTypeList;
  std::vector<BaseArrangeData> ParkingDataList;
  std::optional<BaseArrangeData> ConveyerData;  // none: the level has no conveyor

  bool operator==(const LayerTypeData&) const = default;

  // Parses a map document. Text that is not a map, or a map larger than the limits above,
  // logs an error naming `source` and yields nullopt; nothing throws.
  static std::optional<LayerTypeData> FromJsonText(std::string_view text, std::string_view source);
  // The map as indented JSON, the form the map assets are written in.
  std::string ToJsonText() const;
};

template <class BasicJson>
void to_json(BasicJson& j, const LayerTypeData& d) {
  j = BasicJson::object();
  j["BasketTypeList"] = d.BasketTypeList;
  j["ParkingDataList"] = d.ParkingDataList;
  if (d.ConveyerData) j["ConveyerData"] = *d.ConveyerData;
  else j["ConveyerData"] = nullptr;
}

// A list of map records at `path`; null reads as empty (the caller skips it).
template <class BasicJson, class Record>
void ReadMapList(const BasicJson& j, const std::string& path, std::vector<Record>& out) {
  out.clear();
  if (!j.is_array()) MapFields::Fail<BasicJson>(path, "must be a list");
  out.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) ReadMapRecord(j[i], MapFields::Index(path, i), out[i]);
}

// Missing or null members keep their defaults (empty lists, no conveyor); a member of the
// wrong kind throws json::type_error naming the field's path, as "BasketTypeList[3].Pos.x".
template <class BasicJson>
void ReadMapRecord(const BasicJson& j, const std::string& path, LayerTypeData& d) {
  MapFields::RequireObject(j, path);
  d = LayerTypeData{};
  if (auto* m = MapFields::Member(j, "BasketTypeList"))
    ReadMapList(*m, MapFields::Field(path, "BasketTypeList"), d.BasketTypeList);
  if (auto* m = MapFields::Member(j, "ParkingDataList"))
    ReadMapList(*m, MapFields::Field(path, "ParkingDataList"), d.ParkingDataList);
  if (auto* m = MapFields::Member(j, "ConveyerData")) {
    d.ConveyerData.emplace();
    ReadMapRecord(*m, MapFields::Field(path, "ConveyerData"), *d.ConveyerData);
  }
}

template <class BasicJson>
void from_json(const BasicJson& j, LayerTypeData& d) {
  ReadMapRecord(j, "", d);
}
