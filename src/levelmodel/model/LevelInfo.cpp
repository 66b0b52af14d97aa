// Level records, lookups and difficulty modes.
#include "levelmodel/model/LevelInfo.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace Varnel {

// Hands out the level's records, looks them up, composes save keys and loads the numbers that
// steer the passenger draws. The Create methods append to deques, so earlier references survive
// later additions, but a record is found by the lookups only after SetCarInfo, SetParking or
// SetCarPark has registered it. SetDifficultyMode replaces the weights and progress windows that
// later draws read.
LevelInfo::LevelInfo() = default;
LevelInfo::~LevelInfo() = default;

BusInfo& LevelInfo::CreateBus(std::string uuid) { return buses_.emplace_back(std::move(uuid)); }
ParkInfo& LevelInfo::CreatePark(int32_t parkIndex) { return parks_.emplace_back(parkIndex); }
CarParkItemInfo& LevelInfo::CreateCarPark() { return carParks_.emplace_back(); }
PersonInfo& LevelInfo::CreatePersonInfo() { return persons_.emplace_back(); }

void LevelInfo::SetCarInfo(BusInfo& busInfo, bool isNormal) {
  busInfo.levelIndex = static_cast<int32_t>(carInfoList.size());
  carInfoList.push_back(&busInfo);
  if (isNormal) normalCarInfoList.push_back(&busInfo);
  // pathCache_ is indexed by levelIndex, so it has to grow in step with carInfoList.
  PathCache& cache = pathCache_.emplace_back();
  // Cars with the same UUID share an id: A, B, A get 0, 1, 0. NeighboursOf compares these ids to
  // leave such cars out of each other's neighbours.
  auto [it, added] = uuidIds_.try_emplace(busInfo.UUID, static_cast<int32_t>(uuidIds_.size()));
  cache.uuidId = it->second;
}

BusInfo* LevelInfo::GetCarInfo(std::string_view uuid) const {
  // Where cars share a UUID, the one registered first is returned.
  for (BusInfo* car : carInfoList)
    if (car->UUID == uuid) return car;
  return nullptr;
}

BusInfo* LevelInfo::GetNormalCarInfo(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= normalCarInfoList.size()) {
    dg::Log::Error("获取车辆超出索引");
    return nullptr;
  }
  return normalCarInfoList[static_cast<size_t>(index)];
}

CarParkItemInfo* LevelInfo::GetCarpark(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= carParkInfoList.size()) {
    dg::Log::Error("获取车库超出索引");
    return nullptr;
  }
  return carParkInfoList[static_cast<size_t>(index)];
}

ParkInfo* LevelInfo::GetParkInfo(int32_t index) const {
  // Unlike the two lookups above, a bad index yields null without a log entry.
  if (index < 0 || static_cast<size_t>(index) >= parkInfoList.size()) return nullptr;
  return parkInfoList[static_cast<size_t>(index)];
}

std::string LevelInfo::GetSaveKey(std::string_view baseKey) const {
  // The optional itself is tested, so visit 0 counts as set: key K at level 5 becomes K_5_at0_
  // followed by the version.
  if (ownVisit) return fmt::format("{0}_{1}_at{3}_{2}", baseKey, LevelID, dg::Application::version(), *ownVisit);
  return fmt::format("{0}_{1}_{2}", baseKey, LevelID, dg::Application::version());
}

DifficultyModeType LevelInfo::ModeForLevel(int32_t levelID) {
  // Negative ids get Mode_4 too.
  return levelID == 0 || levelID == 1 ? DifficultyModeType::Mode_1 : DifficultyModeType::Mode_4;
}

void LevelInfo::SetDifficultyMode(DifficultyModeType difficultyModeType) {
  struct Preset {
    int32_t minCount, park, sort;
    std::vector<int32_t> carWeights;
    std::vector<HardPoint> windows;
  };
  // Entry i is the weight of a car at blocking depth i + 1. In kNormal depth 1 weighs 20, depths 2
  // and 3 weigh 10, and PlayDepthWeight gives 1 beyond the end of the list.
  static const std::vector<int32_t> kGentle = {30, 1, 1, 1, 1, 1};
  static const std::vector<int32_t> kEasy = {30, 10, 10, 1, 1, 1};
  static const std::vector<int32_t> kNormal = {20, 10, 10, 1, 1, 1};
  static const Preset kPresets[] = {
      {2, 30, 30, kGentle, {{40, 50}, {60, 70}}},
      {0, 20, 20, kEasy, {{35, 45}, {50, 60}, {65, 75}}},
      {0, 10, 10, kEasy, {{20, 30}, {35, 45}, {50, 60}, {65, 75}}},
      {0, 10, 10, kNormal, {{20, 25}, {30, 35}, {40, 45}, {60, 65}, {70, 75}}},
      {0, 5, 5, kNormal, {{10, 15}, {20, 25}, {30, 35}, {40, 45}, {50, 55}, {60, 65}, {70, 75}}},
      {0, 5, 5, kNormal, {{10, 15}, {20, 25}, {30, 35}, {40, 45}, {50, 55}, {60, 65}, {70, 75}, {80, 85}}},
      {0, 0, 0, kNormal, {{10, 15}, {15, 20}, {20, 25}, {30, 35}, {40, 45}, {50, 55}, {60, 65}, {70, 75}, {80, 85}}},
      {0,
       0,
       0,
       kNormal,
       {{5, 10}, {10, 15}, {15, 20}, {20, 25}, {30, 35}, {35, 40}, {40, 45}, {45, 50}, {60, 65}, {70, 75}}},
      {0,
       0,
       0,
       kNormal,
       {{5, 10}, {10, 15}, {15, 20}, {25, 30}, {30, 35}, {35, 40}, {40, 45}, {45, 50}, {50, 55}, {60, 65}, {70, 75}}},
      {0,
       0,
       0,
       kNormal,
       {{5, 10},
        {10, 15},
        {15, 20},
        {20, 25},
        {25, 30},
        {30, 35},
        {35, 40},
        {40, 45},
        {45, 50},
        {50, 55},
        {55, 60},
        {60, 65},
        {70, 75}}},
  };
  auto n = static_cast<int32_t>(difficultyModeType);
  // The enum value is the row number in kPresets, which has ten rows; any other value leaves the
  // current settings untouched.
  if (n < 0 || n > 9) return;
  const Preset& p = kPresets[n];
  randomWeightMinCount = p.minCount;
  parkWeight = p.park;
  dragonSortWeight = p.sort;
  carWeightList = p.carWeights;
  hardPoints = p.windows;
  // The used windows refer to the old list; none of them is one of the new windows.
  hardPointsIndexs.clear();
}

}  // namespace Varnel
