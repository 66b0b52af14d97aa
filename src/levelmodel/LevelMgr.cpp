// Level building from a map and the forwards to the current level.
#include "levelmodel/LevelMgr.h"

#include <fmt/format.h>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace Varnel {

namespace {

// Turns a level map and two JSON documents into a LevelInfo, then passes play events to it. Init
// has to run before any lookup: it fills the two documents, and one that fails to load stays a
// JSON null, which the lookups meet later as a missing entry. The visit helpers pick an optional
// override from theme0, and FindLevelConfig throws when nothing fits, leaving its two callers to
// log or report. LoadLevel builds the model and stores it in curLevelInfo, which the forwards
// reach through Current.
nlohmann::json LoadDocument(const char* assetPath) {
  auto text = dg::AssetDb::LoadText(assetPath);
  if (!text) {
    dg::Log::Error(fmt::format("Level configuration document {} could not be loaded", assetPath));
    return nullptr;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(*text);
    if (j.is_object()) return j;
    dg::Log::Error(fmt::format("Level configuration document {} is not a JSON object", assetPath));
  } catch (const nlohmann::json::exception& e) {
    dg::Log::Error(fmt::format("Level configuration document {} does not parse: {}", assetPath, e.what()));
  }
  return nullptr;
}

}  // namespace

void LevelMgr::Init() {
  levelConfigData = LoadDocument("refdata/LevelConfig");
  levelIndexDic = LoadDocument("refdata/theme0");
}

namespace {
// theme0's "visits" entry for the level index ([index, key] or [index, key, map document]), or
// nullptr when it names none.
const nlohmann::json* VisitEntry(const nlohmann::json& index, std::optional<int32_t> visit) {
  if (!visit || !index.is_object()) return nullptr;
  auto visits = index.find("visits");
  if (visits == index.end() || !visits->is_array()) return nullptr;
  // The first well-formed entry for the visit wins; misshapen ones are skipped. For visit 81, [81,
  // "b"] matches and [81] does not.
  for (const nlohmann::json& entry : *visits)
    if (entry.is_array() && (entry.size() == 2 || entry.size() == 3) && entry[0].is_number_integer() &&
        entry[0].get<int64_t>() == *visit)
      return &entry;
  return nullptr;
}

// The key theme0's "visits" gives the level index, or nullptr when it names none.
const nlohmann::json* VisitKey(const nlohmann::json& index, std::optional<int32_t> visit) {
  const nlohmann::json* entry = VisitEntry(index, visit);
  return entry ? &(*entry)[1] : nullptr;
}

// The configuration of a level id at a visit; throws, saying why, when there is none.
LevelConfig FindLevelConfig(const nlohmann::json& index, const nlohmann::json& configs, int32_t levelID,
                            std::optional<int32_t> visit) {
  // Tested before the cast to size_t, and even when the visit names its own key.
  if (levelID < 0) throw std::out_of_range("negative level id");
  const nlohmann::json* own = VisitKey(index, visit);
  // Level id 10 without an override reads values[10][1]. Each at() throws on a missing member or
  // position, and the callers catch it.
  const nlohmann::json& entry = own ? *own : index.at("values").at(static_cast<size_t>(levelID)).at(1);
  // Configuration names are object keys and so text: a numeric key 12 is looked up as "12".
  std::string key = entry.is_string() ? entry.get<std::string>() : entry.dump();
  auto it = configs.find(key);
  if (it == configs.end()) throw std::out_of_range("no configuration named " + key);
  // The conversion can throw too, for instance on a number that does not fit an int.
  return it->get<LevelConfig>();
}
}  // namespace

LevelConfig LevelMgr::GetLevelConfig(int32_t levelID, std::optional<int32_t> visit) const {
  try {
    return FindLevelConfig(levelIndexDic, levelConfigData, levelID, visit);
  } catch (const std::exception& e) {
    dg::Log::Error(fmt::format("No level configuration for level id {}: {}", levelID, e.what()));
    return {};
  }
}

std::string LevelMgr::MapDocument(int32_t levelID, std::optional<int32_t> visit) const {
  const nlohmann::json* entry = VisitEntry(levelIndexDic, visit);
  // A two-member entry changes only the configuration: the board stays LevelMap_10 for level id
  // 10.
  if (entry && entry->size() == 3) return (*entry)[2].is_string() ? (*entry)[2].get<std::string>() : (*entry)[2].dump();
  return fmt::format("LevelMap_{}", levelID);
}

std::optional<std::string> LevelMgr::LevelConfigProblem(int32_t levelID, std::optional<int32_t> visit) const {
  try {
    // Runs the same lookup as GetLevelConfig and drops the result, so the two agree on what counts
    // as a problem.
    FindLevelConfig(levelIndexDic, levelConfigData, levelID, visit);
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

std::shared_ptr<LevelInfo> LevelMgr::LoadLevel(const LayerTypeData& layerTypeData, int32_t levelID, bool doubleDragon,
                                               std::optional<int32_t> visit) {
  auto level = std::make_shared<LevelInfo>();
  // The level keeps a pointer to this manager's event, so the manager must outlive the level's use
  // of it.
  level->createDragonEvent = &CreateDragon;
  level->LevelID = levelID;  // names the car park cars before Init runs

  // Position k here is paired with normalCarInfoList[k] below, so both must stay in the map's
  // basket order.
  std::vector<dg::Vector3> mapPositions;
  mapPositions.reserve(layerTypeData.BasketTypeList.size());
  for (size_t i = 0; i < layerTypeData.BasketTypeList.size(); ++i) {
    const BasketArrangeData& basket = layerTypeData.BasketTypeList[i];
    BusInfo& car = level->CreateBus(fmt::format("Normal_{0}_{1}", levelID, i));
    car.pos = basket.Pos;
    car.rotation = dg::Quaternion::Euler(0, basket.RotationY, 0);
    switch (basket.ScaleType) {
      case ::ScaleType::Small: car.SetSize(BusSize::Little); break;
      case ::ScaleType::Large: car.SetSize(BusSize::Big); break;
      default: car.SetSize(BusSize::Middle); break;
    }
    level->SetCarInfo(car, true);
    mapPositions.push_back(car.pos);
  }

  LevelConfig config = GetLevelConfig(levelID, visit);
  if (VisitKey(levelIndexDic, visit)) level->ownVisit = visit;

  for (size_t j = 0; j < layerTypeData.ParkingDataList.size(); ++j) {
    const BaseArrangeData& parking = layerTypeData.ParkingDataList[j];
    dg::Vector3 parkPos = parking.Pos;
    dg::Vector3 forward = dg::Quaternion::Euler(0, parking.RotationY, 0) * dg::Vector3::forward();
    // The target is the nearest map car within 15 degrees of the exit direction.
    BusInfo* target = nullptr;
    float best = 0;
    for (size_t k = 0; k < mapPositions.size(); ++k) {
      dg::Vector3 v = mapPositions[k] - parkPos;
      // Height is left out of the angle but not of the distance. A car 5 ahead and 1 to the side
      // is about 11 degrees off and counts; at 2 to the side it is about 22 degrees off and is
      // passed over.
      v.y = 0;
      if (dg::Vector3::Angle(v, forward) > 15.0f) continue;
      float d = dg::Vector3::Distance(parkPos, mapPositions[k]);
      // best means nothing until a target is set, hence the first test. On equal distances the
      // earlier car stays.
      if (!target || d < best) {
        target = level->normalCarInfoList[k];
        best = d;
      }
    }
    std::vector<int32_t> stock;
    if (j < config.carpark.size()) {
      // Copied, not moved, because Init receives the whole configuration below.
      stock = config.carpark[j];
    } else {
      dg::Log::Error(fmt::format("Level {}: no car park stock for car park {}; it stays empty", levelID, j));
    }
    CarParkItemInfo& carPark = level->CreateCarPark();
    carPark.Init(level.get(), std::move(stock), target, static_cast<int32_t>(j));
    level->SetCarPark(carPark);
  }

  for (int32_t p = 0; p < 6; ++p) level->SetParking(level->CreatePark(p));

  // config is moved from here, so nothing may read it afterwards.
  level->Init(levelID, std::move(config), doubleDragon);
  // Until this line the forwards still reach the previous level.
  curLevelInfo = level;
  return level;
}

// Gives a plain pointer that curLevelInfo owns, so callers should not keep it past the next
// LoadLevel. The operation name only serves the log.
LevelInfo* LevelMgr::Current(const char* operation) {
  if (!curLevelInfo) dg::Log::Error(fmt::format("{}: no level is loaded", operation));
  return curLevelInfo.get();
}

ParkInfo* LevelMgr::CarMoveOut(BusInfo& busInfo) {
  LevelInfo* level = Current("CarMoveOut");
  return level ? level->CarMoveOut(busInfo) : nullptr;
}

ParkInfo* LevelMgr::CarMoveOut(BusInfo& busInfo, ParkInfo& park) {
  LevelInfo* level = Current("CarMoveOut");
  return level ? level->CarMoveOut(busInfo, park) : nullptr;
}

void LevelMgr::BulletShoot(BusInfo& busInfo) {
  if (LevelInfo* level = Current("BulletShoot")) level->BulletShoot(busInfo);
}

void LevelMgr::BulletAttackDragon(PersonInfo& info) {
  if (LevelInfo* level = Current("BulletAttackDragon")) level->BulletAttackDragon(info);
}

void LevelMgr::ClearColor(ColorType color, int32_t count) {
  if (LevelInfo* level = Current("ClearColor")) level->ClearColor(color, count);
}

void LevelMgr::RefreshPark() {
  if (LevelInfo* level = Current("RefreshPark")) level->RefreshPark();
}

// The index goes to the level unchecked; without a level the answer is null.
BusInfo* LevelMgr::GetCarInfo(int32_t index) {
  LevelInfo* level = Current("GetCarInfo");
  return level ? level->GetNormalCarInfo(index) : nullptr;
}

CarParkItemInfo* LevelMgr::GetCarParkInfo(int32_t index) {
  LevelInfo* level = Current("GetCarParkInfo");
  return level ? level->GetCarpark(index) : nullptr;
}

TransportInfo* LevelMgr::GetTransprotInfo() {
  LevelInfo* level = Current("GetTransprotInfo");
  return level ? level->GetTransportInfo() : nullptr;
}

void LevelMgr::DragonReorder() {
  if (LevelInfo* level = Current("DragonReorder")) level->FuncSort();
}

void LevelMgr::Revive() {
  if (LevelInfo* level = Current("Revive")) level->Revive();
}

}  // namespace Varnel
