// The player's persisted progress: level index, start count and prop counts, and the level
// data of the current level.
#pragma once

#include <memory>

#include "progression/data/LevelData.h"
#include "progression/level/BaseInfo.h"
#include "progression/props/PropType.h"

class LevelInfo : public BaseInfo {
 public:
  static constexpr const char* GAME_COUNT_KEY = "GameCount";
  static constexpr const char* ELIMINATE_KEY = "PROP_Eliminate_USETIMES_KEY";
  static constexpr const char* REDUCER_KEY = "PROP_Reducer_USETIMES_KEY";
  static constexpr const char* SORT_KEY = "PROP_Sort_USETIMES_KEY";
  static constexpr const char* ATKRANGE_KEY = "PROP_AtkRange_USETIMES_KEY";
  static constexpr int kMaxPropCount = 99;
  static constexpr int kCollectionLevels = 35;

  std::shared_ptr<LevelData> levelData;

  LevelInfo() { CUR_LEVEL_KEY = "ROOM_CUR_LEVEL"; }

  // Reads the progress, generates the current level (reporting its start on the very first
  // run) and counts this start.
  void Init();

  // Generates the level data of the current index; reports the level start to analytics
  // unless this is start-up of a later run.
  void InitAll(bool isInit);
  // true: the level was won; report it and advance the index. false: regenerate the current
  // level and post RefreshLevel.
  void NextLevel(bool isAddLevel);

  // Every fifth level the player sees.
  bool IsBossLv() const { return (m_curLevel + 1) % 5 == 0; }
  // The picture of the collection entry for this level, "dragonPercent" past the collection.
  std::string GetCollectionIconPath() const;

  int GetPropUseCount(PropType propType) const;
  // Adds `count` (may be negative) clamped to 0..99 and stores it; other types change nothing.
  // Posts RefreshPropCount in every case.
  void ADDPropUseCount(PropType propType, int count);

  int GameCount() const { return m_gameCount; }
  void SetGameCount(int value);
  int EliminateUseTimes() const { return m_EliminateUseTimes; }
  int ReducerUseTimes() const { return m_ReducerUseTimes; }
  int SortUseTimes() const { return m_SortUseTimes; }
  int AtkRangeUseTimes() const { return m_AtkRangeUseTimes; }
  void SetEliminateUseTimes(int value);
  void SetReducerUseTimes(int value);
  void SetSortUseTimes(int value);
  void SetAtkRangeUseTimes(int value);

 private:
  int m_gameCount = 0;
  int m_EliminateUseTimes = 0;
  int m_ReducerUseTimes = 0;
  int m_SortUseTimes = 0;
  int m_AtkRangeUseTimes = 0;
};
