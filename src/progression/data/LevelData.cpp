// Level data and its JSON form.
#include "progression/data/LevelData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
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
    const ColorType color = car ? static_cast<ColorType>(static_cast<int32_t>(car->color)) : ColorType::None;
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

std::optional<LevelData> LevelData::FromJsonText(std::string_view text, std::string_view source) {
  try {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) {
      dg::Log::Error("Level data " + std::string(source) + " is not a JSON object");
      return std::nullopt;
    }
    LevelData d;
    if (auto* v = Member(j, "LevelID")) v->get_to(d.LevelID);
    if (auto* v = Member(j, "AllBallCount")) v->get_to(d.AllBallCount);
    if (auto* v = Member(j, "LayerTypeData")) v->get_to(d.LayerTypeData);
    if (auto* v = Member(j, "BasketColorTypeList")) d.BasketColorTypeList = ColorsFromJson(*v);
    if (auto* v = Member(j, "BasketParkingDataList")) v->get_to(d.BasketParkingDataList);
    if (auto* v = Member(j, "BasketParkingDataColorTypeList"))
      for (const auto& list : *v) d.BasketParkingDataColorTypeList.push_back(ColorsFromJson(list));
    if (auto* v = Member(j, "BasketConveyerDataList")) v->get_to(d.BasketConveyerDataList);
    if (auto* v = Member(j, "BasketConveyerDataColorTypeList")) d.BasketConveyerDataColorTypeList = ColorsFromJson(*v);
    return d;
  } catch (const nlohmann::json::exception& e) {
    dg::Log::Error("Level data " + std::string(source) + " does not parse: " + e.what());
    return std::nullopt;
  }
}

std::string LevelData::ToJsonText() const {
  using Json = nlohmann::ordered_json;
  Json j;
  j["LevelID"] = LevelID;
  j["AllBallCount"] = AllBallCount;
  j["LayerTypeData"] = LayerTypeData;
  j["BasketColorTypeList"] = ColorsToJson<Json>(BasketColorTypeList);
  j["BasketParkingDataList"] = BasketParkingDataList;
  Json parkingColors = Json::array();
  for (const auto& list : BasketParkingDataColorTypeList) parkingColors.push_back(ColorsToJson<Json>(list));
  j["BasketParkingDataColorTypeList"] = parkingColors;
  j["BasketConveyerDataList"] = BasketConveyerDataList;
  j["BasketConveyerDataColorTypeList"] = ColorsToJson<Json>(BasketConveyerDataColorTypeList);
  return j.dump(2);
}
