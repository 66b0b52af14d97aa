// Progress, level starts and ends, and prop counts.
#include "progression/level/LevelInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sdk/PublisherSdkMgr.h"
#include "framework/tables/RefCollect.h"
#include "progression/analytics/TrackCustomEventMgr.h"
#include "progression/level/LevelMgr.h"

namespace {
std::string LevelName(int level) { return "Level_" + std::to_string(level); }
}  // namespace

void LevelInfo::Init() {
  m_EliminateUseTimes = LocalSave::GetInt(ELIMINATE_KEY, 0);
  m_ReducerUseTimes = LocalSave::GetInt(REDUCER_KEY, 0);
  m_SortUseTimes = LocalSave::GetInt(SORT_KEY, 0);
  m_AtkRangeUseTimes = LocalSave::GetInt(ATKRANGE_KEY, 0);
  m_gameCount = LocalSave::GetInt(GAME_COUNT_KEY, 0);
  BaseInfo::Init(0);
  InitAll(true);
  // Counted after InitAll, so the count is 0 there only on the very first start. It stops at
  // the largest int rather than wrapping to a negative count.
  SetGameCount(m_gameCount < std::numeric_limits<int>::max() ? m_gameCount + 1 : m_gameCount);
}

void LevelInfo::InitAll(bool isInit) {
  const int level = m_curLevel + 1;
  // LevelID is a map id, compared with a level index as the game always has.
  const bool same = levelData && levelData->LevelID == m_curLevel;
  if (!isInit || m_gameCount == 0) {
    if (!same && (levelData || (isInit && m_curLevel == 0)))
      TrackCustomEventMgr::TrackCustomEvent(level, "Level_Begin_NoRepeat", {int64_t{level}});
    TrackCustomEventMgr::TrackCustomEvent(level, "Level_Begin_Repeat", {int64_t{level}});
    PublisherSdkMgr::Instance().sdk().GameStart(LevelName(level));
  }
  levelData = LevelMgr::Instance().GenerateLevelData(m_curLevel);
}

void LevelInfo::NextLevel(bool isAddLevel) {
  if (isAddLevel) {
    const int level = m_curLevel + 1;
    TrackCustomEventMgr::TrackCustomEvent(level, "Level_Success", {int64_t{level}});
    PublisherSdkMgr::Instance().sdk().GameEnd(LevelName(level), true);
    TrackCustomEventMgr::LevelTotalEvent(level);
    SetCurLevel(m_curLevel + 1);
    return;
  }
  InitAll(false);
  Send::SendMsg(SendType::RefreshLevel);
}

std::string LevelInfo::GetCollectionIconPath() const {
  if (m_curLevel >= kCollectionLevels) return "dragonPercent";
  // GetRef logs a missing record; the level then shows no picture.
  const RefCollect* ref = RefCollect::GetRef(m_curLevel + 1);
  return ref ? ref->IconPath : std::string();
}

int LevelInfo::GetPropUseCount(PropType propType) const {
  switch (propType) {
    case PropType::Eliminate: return m_EliminateUseTimes;
    case PropType::Reducer: return m_ReducerUseTimes;
    case PropType::Sort: return m_SortUseTimes;
    case PropType::AtkRange: return m_AtkRangeUseTimes;
    default: return 0;
  }
}

void LevelInfo::ADDPropUseCount(PropType propType, int count) {
  auto clamped = [count](int current) {
    // Widened so that a huge count cannot overflow before the clamp.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(current) + count, 0, kMaxPropCount));
  };
  switch (propType) {
    case PropType::Eliminate: SetEliminateUseTimes(clamped(m_EliminateUseTimes)); break;
    case PropType::Reducer: SetReducerUseTimes(clamped(m_ReducerUseTimes)); break;
    case PropType::Sort: SetSortUseTimes(clamped(m_SortUseTimes)); break;
    case PropType::AtkRange: SetAtkRangeUseTimes(clamped(m_AtkRangeUseTimes)); break;
    default: break;
  }
  Send::SendMsg(SendType::RefreshPropCount);
}

void LevelInfo::SetGameCount(int value) {
  m_gameCount = value;
  LocalSave::SetInt(GAME_COUNT_KEY, value);
}
void LevelInfo::SetEliminateUseTimes(int value) {
  m_EliminateUseTimes = value;
  LocalSave::SetInt(ELIMINATE_KEY, value);
}
void LevelInfo::SetReducerUseTimes(int value) {
  m_ReducerUseTimes = value;
  LocalSave::SetInt(REDUCER_KEY, value);
}
void LevelInfo::SetSortUseTimes(int value) {
  m_SortUseTimes = value;
  LocalSave::SetInt(SORT_KEY, value);
}
void LevelInfo::SetAtkRangeUseTimes(int value) {
  m_AtkRangeUseTimes = value;
  LocalSave::SetInt(ATKRANGE_KEY, value);
}
