// Level data and its JSON form.
#include "progression/data/LevelData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "levelmodel/model/ColorConversion.h"
#include "levelmodel/model/LevelInfo.h"

namespace {

template <class Json>
Json ColorsToJson(const std::vector<ColorType>& colors) {
  Json arr = Json::array();
  for (ColorType c : colors) arr.push_back(static_cast<int32_t>(c));
  return arr;
}

std::vector<ColorType> ColorsFromJson(const nlohmann::json& j) {
  std::vector<ColorType> colors;
  if (j.is_null()) return colors;
  for (const auto& c : j) colors.push_back(static_cast<ColorType>(c.get<int32_t>()));
  return colors;
}

const nlohmann::json* Member(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

void LevelData::SetData(const ::LayerTypeData& layerTypeData, const Varnel::LevelInfo& levelInfo) {
  LayerTypeData = layerTypeData;
  BasketColorTypeList.clear();
  BasketColorTypeList.reserve(LayerTypeData.BasketTypeList.size());
  for (size_t i = 0; i < LayerTypeData.BasketTypeList.size(); ++i) {
    const Varnel::BusInfo* car = levelInfo.GetNormalCarInfo(static_cast<int32_t>(i));
    // The model's colour number is the battle's colour number.
    const ColorType color = car ? Varnel::ToBattleColor(car->color) : ColorType::None;
    LayerTypeData.BasketTypeList[i].ColorType = color;
    BasketColorTypeList.push_back(color);
  }
  AllBallCount = levelInfo.allPersonAmount2;
}

void LevelData::ReadBasketColor() {
  auto& baskets = LayerTypeData.BasketTypeList;
  for (size_t i = 0; i < baskets.size() && i < BasketColorTypeList.size(); ++i)
    baskets[i].ColorType = BasketColorTypeList[i];
}

void from_json(const nlohmann::json& j, LevelData& d) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "level data must be an object", &j);
  d = LevelData{};
  if (auto* v = Member(j, "LevelID")) v->get_to(d.LevelID);
  if (auto* v = Member(j, "AllBallCount")) v->get_to(d.AllBallCount);
  if (auto* v = Member(j, "LayerTypeData")) v->get_to(d.LayerTypeData);
  if (auto* v = Member(j, "BasketColorTypeList")) d.BasketColorTypeList = ColorsFromJson(*v);
  if (auto* v = Member(j, "BasketParkingDataList")) v->get_to(d.BasketParkingDataList);
  if (auto* v = Member(j, "BasketParkingDataColorTypeList"))
    for (const auto& list : *v) d.BasketParkingDataColorTypeList.push_back(ColorsFromJson(list));
  if (auto* v = Member(j, "BasketConveyerDataList")) v->get_to(d.BasketConveyerDataList);
  if (auto* v = Member(j, "BasketConveyerDataColorTypeList")) d.BasketConveyerDataColorTypeList = ColorsFromJson(*v);
}

std::optional<LevelData> LevelData::FromJsonText(std::string_view text, std::string_view source) {
  try {
    return nlohmann::json::parse(text).get<LevelData>();
  } catch (const nlohmann::json::exception& e) {
    dg::Log::Error("Level data " + std::string(source) + " does not parse: " + e.what());
    return std::nullopt;
  }
}

namespace {
template <class Json>
Json ToJson(const LevelData& d) {
  Json j;
  j["LevelID"] = d.LevelID;
  j["AllBallCount"] = d.AllBallCount;
  j["LayerTypeData"] = d.LayerTypeData;
  j["BasketColorTypeList"] = ColorsToJson<Json>(d.BasketColorTypeList);
  j["BasketParkingDataList"] = d.BasketParkingDataList;
  Json parkingColors = Json::array();
  for (const auto& list : d.BasketParkingDataColorTypeList) parkingColors.push_back(ColorsToJson<Json>(list));
  j["BasketParkingDataColorTypeList"] = parkingColors;
  j["BasketConveyerDataList"] = d.BasketConveyerDataList;
  j["BasketConveyerDataColorTypeList"] = ColorsToJson<Json>(d.BasketConveyerDataColorTypeList);
  return j;
}
}  // namespace

void to_json(nlohmann::json& j, const LevelData& d) { j = ToJson<nlohmann::json>(d); }

std::string LevelData::ToJsonText() const { return ToJson<nlohmann::ordered_json>(*this).dump(2); }
