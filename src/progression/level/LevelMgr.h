// Turns the player's level index into a playable level: picks the map, has the level model
// colour it, caches the result, counts the balls, runs the free chest, holds the prop flags
// and timers, and forwards the battle's requests to the level model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MsgArgs.h"
#include "framework/core/Singleton.h"
#include "framework/state/DragonHold.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/model/BusInfo.h"
#include "levelmodel/model/CarParkItemInfo.h"
#include "levelmodel/model/LevelInfo.h"
#include "levelmodel/model/ParkInfo.h"
#include "levelmodel/model/PersonInfo.h"
#include "levelmodel/model/TransportInfo.h"
#include "progression/data/LevelData.h"
#include "progression/level/LevelInfo.h"
#include "progression/props/PropType.h"

class LevelMgr : public Singleton<LevelMgr> {
 public:
  static constexpr const char* CHEST_TIME_KEY = "CHEST_TIME_KEY";
  static constexpr const char* CHEST_OPEN_LEVEL_KEY = "CHEST_OPEN_LEVEL_KEY";
  static constexpr int ChestOpenTime = 300;
  static constexpr int ChestOpenLevel = 20;
  // What an opened chest gives.
  static constexpr int kChestSort = 2;
  static constexpr int kChestAtkRange = 1;
  static constexpr float MAX_Reducer_TIME = 10.0f;
  static constexpr float MAX_ATKRANGE_TIME = 10.0f;
  static constexpr int kMapCount = 70;

  // Process-wide flags; a new manager starts them from their start values.
  static inline bool IsOver = false;
  // The dragons may move: nothing holds them (see DragonHold for who may).
  static inline const bool& DragonCanMove = DragonHold::canMove();
  static inline bool InUseEliminateProp = false;
  static inline bool InUseReducerProp = false;
  static inline bool InUseAtkRangeProp = false;
  static inline int DragonMoveSpeedMul = 1;
  // Store key of the cached level data; Init appends the application's version text.
  static inline std::string ColorMapData = "ColorMapData";

  std::unique_ptr<LevelInfo> levelInfo;
  std::shared_ptr<LevelData> curData;              // the same object as levelInfo->levelData
  std::shared_ptr<Varnel::LevelInfo> levelInfoSR;  // the level model of the current level
  int CurProductCount = 0;
  const std::vector<std::string> doubleDragonMapStrList = {"Normal_2", "Normal_5"};
  const std::vector<int> parkLevelList = {3, 8, 9, 11, 12, 15, 19, 26, 40, 44, 48, 52, 56};
  float reducerTime = 0;
  float atkRangeTime = 0;

  // Start-up: cache key, chest timer, progress (which generates the current level), listeners.
  void Init();
  void InitData();
  void InitMsg();
  void ClearMsg();
  void Clear();

  // Generates (or reads from the cache) the level data of level index `level`.
  std::shared_ptr<LevelData> GenerateLevelData(int level);
  // Swaps some early levels so the difficulty rises smoothly.
  static int ChangeLevel(int lv);
  // The map id of a remapped level.
  int GetLevel(int level) const;
  // The k-th positive id (from 1) that is not a park map; 0 when k < 1.
  int GetKthNonParkId(int k) const;
  // The road layout of a level index.
  static std::string GetMapStr(int lv);
  bool IsDoubleDragon(int lv) const;

  // Listener of NextLevel (0: bool isAddLevel).
  void NextLevel(const MsgArgs& _objs);
  // Listener of UseProp (0: PropType; 1: bool use; 2: slot with UnlockTurret).
  void UseProp(const MsgArgs& _objs);

  void AddPropUseCount(PropType propType, int count);
  // Prop timers: advance while the prop runs and the battle is uncovered; post the end once.
  void UpdateReducer();
  void UpdateAtkRange();
  float GetReducerProgress() const { return 1.0f - reducerTime / MAX_Reducer_TIME; }
  float GetAtkRangeProgress() const { return 1.0f - atkRangeTime / MAX_ATKRANGE_TIME; }

  void ResetProductCount();
  void MinusProduct(int count);
  // The share of balls still to destroy: 1 at the start, 0 when all are gone.
  float GetGameProgress() const;

  // Forwards to the level model (the current level); see Varnel::LevelMgr.
  Varnel::ParkInfo* CarMoveOut(Varnel::BusInfo& busInfo);
  // Into the given park (a turret slot's own); the first free one when `park` is none.
  Varnel::ParkInfo* CarMoveOut(Varnel::BusInfo& busInfo, Varnel::ParkInfo* park);
  void BulletAttackDragon(Varnel::PersonInfo& info);
  // Counts the balls down first, then lets the model drop them.
  void ClearColor(ColorType color, int count);
  void RefreshPark();
  Varnel::BusInfo* GetCarInfo(int index);
  Varnel::ParkInfo* GetParkInfo(int index);
  Varnel::CarParkItemInfo* GetCarParkInfo(int index);
  Varnel::TransportInfo* GetTransprotInfo();
  void DragonReorder();
  void Revive();

  bool CanShowChest() const;
  static float GetChestProgress();
  static std::string GetChestTimeStr();
  static void OpenChest();
  static int ChestTime() { return m_chestTime; }
  static void SetChestTime(int value);
  static int ChestLevel() { return m_chestLevel; }
  static void SetChestLevel(int value);

 private:
  friend class Singleton<LevelMgr>;
  LevelMgr();

  // Reads the cached level data; a document that does not parse is logged and dropped.
  std::shared_ptr<LevelData> LoadCachedData() const;
  void WriteCachedData(const LevelData& data) const;
  // Advances one prop timer; true when it ran out this frame.
  static bool Tick(bool& inUse, float& time, float maxTime);

  static inline int m_chestTime = 0;
  static inline int m_chestLevel = 0;
};
