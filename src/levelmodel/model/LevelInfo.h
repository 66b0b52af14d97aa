// The model of one level: owns every car, park, car park, conveyor and passenger, builds the
// level from its configuration (colours, passenger groups), measures blocking depths, releases
// passengers on request and follows play (parks, shots, revive).
//
// Records are created by the level and handed out as references or non-owning pointers that
// stay valid for the level's lifetime; nothing is ever copied.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "levelmodel/config/CarColorRange.h"
#include "levelmodel/config/DifficultyModeType.h"
#include "levelmodel/config/LevelConfig.h"
#include "levelmodel/model/BusInfo.h"
#include "levelmodel/model/CarCorners.h"
#include "levelmodel/model/CarParkItemInfo.h"
#include "levelmodel/model/ColorType.h"
#include "levelmodel/model/CreateDragonEvent.h"
#include "levelmodel/model/ParkInfo.h"
#include "levelmodel/model/PersonInfo.h"
#include "levelmodel/model/TransportInfo.h"

namespace Varnel {

// Depths count blockers with repetition and can grow fast (car park cars that share an identity
// share corner points, so queues may weigh on each other at every reweighing): sums saturate
// instead of overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b);

// A progress window [low, high] in percent of cars that have left their places.
using HardPoint = std::array<int32_t, 2>;

class LevelInfo {
 public:
  LevelInfo();
  ~LevelInfo();
  LevelInfo(const LevelInfo&) = delete;
  LevelInfo& operator=(const LevelInfo&) = delete;

  // --- Records, owned by the level ---------------------------------------------------------
  BusInfo& CreateBus(std::string uuid);
  ParkInfo& CreatePark(int32_t parkIndex);
  CarParkItemInfo& CreateCarPark();
  PersonInfo& CreatePersonInfo();

  void SetCarInfo(BusInfo& busInfo, bool isNormal);
  void SetParking(ParkInfo& parkInfo) { parkInfoList.push_back(&parkInfo); }
  void SetCarPark(CarParkItemInfo& carParkItemInfo) { carParkInfoList.push_back(&carParkItemInfo); }
  BusInfo* GetCarInfo(std::string_view uuid) const;
  // Past the end logs "获取车辆超出索引" and yields none.
  BusInfo* GetNormalCarInfo(int32_t index) const;
  // Past the end logs "获取车库超出索引" and yields none.
  CarParkItemInfo* GetCarpark(int32_t index) const;
  ParkInfo* GetParkInfo(int32_t index) const;
  TransportInfo* GetTransportInfo() const { return transportInfo.get(); }
  // "<baseKey>_<LevelID>_<application version>"; "<baseKey>_<LevelID>_at<visit>_<version>"
  // for a visit with its own configuration, whose colours are drawn and kept apart.
  std::string GetSaveKey(std::string_view baseKey) const;
  int32_t GetAllPersonAmount2() const { return allPersonAmount2; }

  // --- Configuration -----------------------------------------------------------------------
  void SetDifficultyMode(DifficultyModeType difficultyModeType);
  // The mode a level id is played in: Mode_1 for ids 0 and 1, Mode_4 above.
  static DifficultyModeType ModeForLevel(int32_t levelID);

  // --- Setup -------------------------------------------------------------------------------
  void Init(int32_t _levelID, LevelConfig _config, bool doubleDragon);
  void InitTransport();
  void SetCarPath();
  void InitCar();
  void InitPerson(bool doubleDragon);
  const std::vector<int32_t>& GetAmountByColor(ColorType color);
  ColorType GetCarColor(int32_t t, const std::vector<CarColorRange>& ranges);

  // --- Blocking analysis -------------------------------------------------------------------
  // The car's blocking depth, stored in its Path. A blocker that is itself still being
  // evaluated (a cycle) counts as not blocking; the cycle is logged once per level.
  int32_t GetPath(BusInfo& busInfo);
  // The cars that may block t, nearest first.
  std::vector<BusInfo*> GetOtherCarsByDistance(const BusInfo& t);

  // --- Passengers --------------------------------------------------------------------------
  void CreateDragon();
  void CreatePerson();
  // Passengers the sequence has still to create; 0 once it has marked its end.
  int32_t PassengersLeft() const;
  // How many passengers go to the other list before one goes to list `list` (each goes to the
  // shorter list, list 0 on a tie); -1 when the level has no such list.
  int32_t PassengersBeforeList(size_t list) const;
  ColorType GetPersonColor();
  void UpdateCarWeight();
  void ProcessCar(BusInfo& busInfo);
  void UpdateParkingWeight();
  void UpdateSortWeight();
  // Changes `weights` in place. Logs a warning and yields 0 when the lengths differ.
  int32_t RandomByWeight(const std::vector<int32_t>& values, std::vector<int32_t>& weights);
  bool GetLevelProgressByCar();

  // --- Play --------------------------------------------------------------------------------
  // Puts the car into the first free active park; none (and no change) when all are taken.
  ParkInfo* CarMoveOut(BusInfo& busInfo);
  // Puts the car into `park`, the park of the turret slot it flies to, so that the slot and
  // its park hold the same car. A park still holding another car keeps it (logged), and the
  // car takes the first free park instead.
  ParkInfo* CarMoveOut(BusInfo& busInfo, ParkInfo& park);
  void BulletShoot(BusInfo& busInfo);
  void RefreshPark();
  void BulletAttackDragon(PersonInfo& info);
  void ClearColor(ColorType color, int32_t count);
  void FuncSort();
  void Revive();

  // Where new passengers are announced; set by the level manager, not owned.
  CreateDragonEvent* createDragonEvent = nullptr;

  // --- Fields ------------------------------------------------------------------------------
  int32_t LevelID = 0;
  // The level index of a visit that has its own configuration; unset for the map's own.
  std::optional<int32_t> ownVisit;
  LevelConfig config;
  static constexpr const char* COLOR_CONFIG = "COLOR_CONFIG";
  int32_t colorTypeAmount = 0;
  std::vector<int32_t> allWeight;
  std::vector<int32_t> carWeight;
  std::vector<int32_t> parkingWeight;
  std::vector<int32_t> sortWeight;
  std::vector<int32_t> currentPersonColorAmount;
  std::vector<int32_t> colorPersonArr;
  std::vector<int32_t> colorPersonIndexArr;
  std::vector<BusInfo*> carInfoList;
  std::vector<BusInfo*> normalCarInfoList;
  std::vector<std::vector<PersonInfo*>> personInfoList;
  std::unique_ptr<TransportInfo> transportInfo;
  std::vector<CarParkItemInfo*> carParkInfoList;
  std::vector<std::vector<ColorType>> randomColorArr;
  std::vector<ParkInfo*> parkInfoList;
  std::map<int32_t, std::vector<ColorType>> batchMap;
  std::map<int32_t, int32_t> randomColorNum;
  std::unordered_map<std::string, CarCorners> carMap;
  std::map<ColorType, std::vector<int32_t>> colorPersonAmountArr;
  std::vector<int32_t> hardPointsIndexs;  // positions in hardPoints of the windows already used
  std::vector<HardPoint> hardPoints;
  std::vector<int32_t> carWeightList;
  int32_t parkWeight = 20;
  int32_t dragonSortWeight = 30;
  int32_t curCreatePersonAmount = 0;
  int32_t allPersonAmount = 0;
  int32_t allPersonAmount2 = 0;
  int32_t uiShowPersonAmount = 0;
  bool isRevive = false;
  int32_t randomWeightMinCount = 0;

 private:
  // Per car (by its position in carInfoList): its corner entry and its neighbours by distance.
  struct PathCache {
    CarCorners* corners = nullptr;
    int32_t uuidId = -1;
    std::vector<int32_t> byDistance;  // other cars with another identity and another position
    size_t sortedForCount = 0;        // carInfoList size the order was made for
    // The cars whose footprint touches this car's corridor, nearest first, found by the first
    // full walk. Corners never change once cached and a car never waits again once it has
    // left its place, so later walks need only these.
    std::vector<int32_t> blockers;
    size_t blockersForCount = 0;
  };

  // Whether the car is this level's own (its levelIndex points back at it).
  bool IsListed(const BusInfo& bus) const;
  CarCorners& CornersOf(const BusInfo& bus);
  void EnsureCorridor(CarCorners& c, const BusInfo& bus) const;
  void EnsureFront(CarCorners& c, const BusInfo& bus) const;
  const std::vector<int32_t>& NeighboursOf(const BusInfo& bus);
  void CollectOthersByDistance(const BusInfo& t, std::vector<BusInfo*>& out);
  bool Blocks(const CarCorners& own, const CarCorners& other) const;
  // Adds blocker o's depth to `sum` (measuring it when needed); a car already being measured
  // is reported as a cycle and adds nothing.
  void AddBlocker(BusInfo& o, int32_t& sum);
  void ReportCycle(const BusInfo& blocker);
  int32_t SetupDepthWeight(int32_t depth) const;
  int32_t PlayDepthWeight(int32_t depth) const;
  bool IsCountedColor(ColorType color) const;
  void GiveCarColor(BusInfo& car, ColorType c);
  std::vector<int32_t>* GroupsOf(ColorType color);

  std::deque<BusInfo> buses_;
  std::deque<ParkInfo> parks_;
  std::deque<CarParkItemInfo> carParks_;
  std::deque<PersonInfo> persons_;

  std::vector<PathCache> pathCache_;
  std::unordered_map<std::string, int32_t> uuidIds_;
  std::vector<BusInfo*> evaluating_;
  std::deque<std::vector<BusInfo*>> othersScratch_;
  std::vector<std::pair<float, int32_t>> keyedScratch_;
  bool cycleReported_ = false;

  std::vector<int32_t> colorValues_;  // 0 .. colorTypeAmount - 1
  std::vector<int32_t> keepScratch_;
  std::vector<std::pair<int32_t, int32_t>> rankScratch_;
  std::vector<int32_t> owedScratch_;
};

}  // namespace Varnel
