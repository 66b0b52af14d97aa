// Level data and its JSON form.
#include "progression/data/LevelData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "levelmodel/model/ColorConversion.h"
#include "levelmodel/model/LevelInfo.h"

namespace {

// Fills level data from the level model or from JSON text, and writes it back as JSON. SetData
// copies the layer and takes the colours from the model's cars, while from_json checks each field
// and passes its path on for error messages. One ToJson template serves both the plain and the
// key-ordered JSON type, so the two outputs have the same fields. Colours are written as numbers.
template <class Json>
Json ColorsToJson(const std::vector<ColorType>& colors) {
  Json arr = Json::array();
  for (ColorType c : colors) arr.push_back(static_cast<int32_t>(c));
  return arr;
}

// A colour list at `path`: a list of colour numbers.
std::vector<ColorType> ColorsFromJson(const nlohmann::json& j, const std::string& path) {
  // The code after a Fail call relies on it not returning; Count, for one, dereferences its
  // pointer right after such a check.
  if (!j.is_array()) MapFields::Fail<nlohmann::json>(path, "must be a list of colours");
  std::vector<ColorType> colors;
  colors.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) colors.push_back(ReadMapColor(j[i], MapFields::Index(path, i)));
  return colors;
}

// A whole number of at least 0 at `path`.
int Count(const nlohmann::json* v, const std::string& path) {
  if (!v) MapFields::Fail<nlohmann::json>(path, "is missing");
  const int32_t n = MapFields::Int(*v, path);
  if (n < 0) MapFields::Fail<nlohmann::json>(path, "must not be negative");
  return n;
}

}  // namespace

// Basket i takes the colour of the model's normal car i, or None if there is no such car. Only
// this object's copy of the layer is coloured. The colour goes into both the basket and
// BasketColorTypeList, so ReadBasketColor can put it back later.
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
  // This is the seat total of the cars with a usable colour, as InitCar leaves the others out.
  AllBallCount = levelInfo.allPersonAmount2;
}

// Copies the separate colour list back onto the baskets. The shorter list sets the limit, so
// baskets beyond it keep their colour. from_json does not call this itself.
void LevelData::ReadBasketColor() {
  auto& baskets = LayerTypeData.BasketTypeList;
  for (size_t i = 0; i < baskets.size() && i < BasketColorTypeList.size(); ++i)
    baskets[i].ColorType = BasketColorTypeList[i];
}

void from_json(const nlohmann::json& j, LevelData& d) {
  using MapFields::Member;
  MapFields::RequireObject(j, "");
  // Starting from a fresh object keeps old values out of absent fields and lets the push_back
  // calls below begin with empty lists.
  d = LevelData{};
  // LevelID and AllBallCount are required and must not be negative; the fields below may be absent
  // and then keep their defaults.
  d.LevelID = Count(Member(j, "LevelID"), "LevelID");
  d.AllBallCount = Count(Member(j, "AllBallCount"), "AllBallCount");
  if (auto* v = Member(j, "MapDocument")) {
    if (!v->is_string()) MapFields::Fail<nlohmann::json>("MapDocument", "must be a string");
    d.MapDocument = v->get<std::string>();
  }
  if (auto* v = Member(j, "LayerTypeData")) ReadMapRecord(*v, "LayerTypeData", d.LayerTypeData);
  if (auto* v = Member(j, "BasketColorTypeList")) d.BasketColorTypeList = ColorsFromJson(*v, "BasketColorTypeList");
  if (auto* v = Member(j, "BasketParkingDataList")) {
    if (!v->is_array()) MapFields::Fail<nlohmann::json>("BasketParkingDataList", "must be a list");
    // The outer list gets its full size first, so that each inner list can be read in place.
    d.BasketParkingDataList.resize(v->size());
    for (size_t i = 0; i < v->size(); ++i)
      ReadMapList((*v)[i], MapFields::Index("BasketParkingDataList", i), d.BasketParkingDataList[i]);
  }
  if (auto* v = Member(j, "BasketParkingDataColorTypeList")) {
    if (!v->is_array()) MapFields::Fail<nlohmann::json>("BasketParkingDataColorTypeList", "must be a list");
    for (size_t i = 0; i < v->size(); ++i)
      d.BasketParkingDataColorTypeList.push_back(
          ColorsFromJson((*v)[i], MapFields::Index("BasketParkingDataColorTypeList", i)));
  }
  if (auto* v = Member(j, "BasketConveyerDataList"))
    ReadMapList(*v, "BasketConveyerDataList", d.BasketConveyerDataList);
  if (auto* v = Member(j, "BasketConveyerDataColorTypeList"))
    d.BasketConveyerDataColorTypeList = ColorsFromJson(*v, "BasketConveyerDataColorTypeList");
}

std::optional<LevelData> LevelData::FromJsonText(std::string_view text, std::string_view source) {
  try {
    // The get call runs from_json above, so a json exception from either the syntax or the fields
    // ends in the log and an empty result. The source appears only in the message.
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
  // An empty document is left out, which from_json accepts since the key is optional.
  if (!d.MapDocument.empty()) j["MapDocument"] = d.MapDocument;
  j["LayerTypeData"] = d.LayerTypeData;
  j["BasketColorTypeList"] = ColorsToJson<Json>(d.BasketColorTypeList);
  j["BasketParkingDataList"] = d.BasketParkingDataList;
  // Starting from an explicit array writes an empty list as [] and not as null, which from_json
  // would reject.
  Json parkingColors = Json::array();
  for (const auto& list : d.BasketParkingDataColorTypeList) parkingColors.push_back(ColorsToJson<Json>(list));
  j["BasketParkingDataColorTypeList"] = parkingColors;
  j["BasketConveyerDataList"] = d.BasketConveyerDataList;
  j["BasketConveyerDataColorTypeList"] = ColorsToJson<Json>(d.BasketConveyerDataColorTypeList);
  return j;
}
}  // namespace

void to_json(nlohmann::json& j, const LevelData& d) { j = ToJson<nlohmann::json>(d); }

// The ordered type keeps the keys in the order ToJson assigns them, whereas the plain one used by
// to_json sorts them by name. The text is indented by two spaces.
std::string LevelData::ToJsonText() const { return ToJson<nlohmann::ordered_json>(*this).dump(2); }
