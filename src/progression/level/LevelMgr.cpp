// Level progression, the ball count, the free chest and the prop timers.
#include "progression/level/LevelMgr.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/util/ToolMgr.h"
#include "levelmodel/LevelMgr.h"
#include "levelmodel/model/ColorConversion.h"
#include "progression/data/RefLevelMap.h"

LevelMgr::LevelMgr() {
  IsOver = false;
  InUseEliminateProp = false;
  InUseReducerProp = false;
  InUseAtkRangeProp = false;
  DragonMoveSpeedMul = 1;
  ColorMapData = "ColorMapData";
  m_chestTime = 0;
  m_chestLevel = 0;
}

namespace {
// A stored value outside [lo, hi] (a tampered or damaged save) is played as the nearest end,
// so that the arithmetic on it stays in range; said once, at start-up.
int ReadClamped(const std::string& key, int lo, int hi) {
  const int stored = LocalSave::GetInt(key, 0);
  const int value = std::clamp(stored, lo, hi);
  if (value != stored)
    dg::Log::Error("Stored value " + std::to_string(stored) + " under \"" + key + "\" is outside " +
                   std::to_string(lo) + ".." + std::to_string(hi) + "; " + std::to_string(value) + " is used");
  return value;
}
}  // namespace

void LevelMgr::Init() {
  ColorMapData += dg::Application::version();
  m_chestTime = ReadClamped(CHEST_TIME_KEY, 0, ChestOpenTime);
  m_chestLevel = ReadClamped(CHEST_OPEN_LEVEL_KEY, 0, BaseInfo::kMaxLevel);
  InitData();
  InitMsg();
}

void LevelMgr::InitData() {
  levelInfo = std::make_unique<LevelInfo>();
  levelInfo->Init();
}

void LevelMgr::InitMsg() {
  Send::RegisterMsg(SendType::NextLevel, BroadcastCallBack(this, &LevelMgr::NextLevel));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(this, &LevelMgr::UseProp));
}

void LevelMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::NextLevel, BroadcastCallBack(this, &LevelMgr::NextLevel));
  Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(this, &LevelMgr::UseProp));
}

void LevelMgr::Clear() { ClearMsg(); }

// ---- level data -------------------------------------------------------------------------

std::shared_ptr<LevelData> LevelMgr::GenerateLevelData(int level) {
  const bool doubleDragon = IsDoubleDragon(level);
  const int visit = level;
  level = ChangeLevel(level);
  const int mapId = GetLevel(level);
  Varnel::LevelMgr& model = *Varnel::LevelMgr::Instance();

  // A visit with a map of its own is cached apart from the map id's own map.
  std::string document = model.MapDocument(mapId, visit);
  if (document == "LevelMap_" + std::to_string(mapId)) document.clear();

  std::shared_ptr<LevelData> cached = LoadCachedData();
  curData = cached;
  if (cached && cached->LevelID == mapId && cached->MapDocument == document) {
    // Replaying the cached map: the model rebuilds it (its own stored colours agree).
    levelInfoSR = model.LoadLevel(cached->LayerTypeData, mapId, doubleDragon, visit);
    cached->ReadBasketColor();
    return curData;
  }
  curData = std::make_shared<LevelData>();
  curData->LevelID = mapId;
  curData->MapDocument = document;
  auto map = RefLevelMap::Instance().LoaderAt(mapId, visit);
  if (!map) {
    // Nothing to build: the level stays empty and the cache keeps what it had. The model lets
    // go of the previous level too, so that its forwards do not act on a stale one.
    levelInfoSR = nullptr;
    model.curLevelInfo = nullptr;
    return curData;
  }
  levelInfoSR = model.LoadLevel(*map, mapId, doubleDragon, visit);
  curData->SetData(*map, *levelInfoSR);
  WriteCachedData(*curData);
  return curData;
}

std::shared_ptr<LevelData> LevelMgr::LoadCachedData() const {
  auto data = ToolMgr::Loader<LevelData>(ColorMapData, false);
  if (!data) {
    // A broken cache must not stop the game: Loader has kept the text aside, and the level is
    // generated again and overwrites it.
    if (!LocalSave::GetString(ColorMapData, "").empty())
      dg::Log::Error("Cached level data " + ColorMapData + " is unreadable; the level is generated again");
    return nullptr;
  }
  return std::make_shared<LevelData>(std::move(*data));
}

void LevelMgr::WriteCachedData(const LevelData& data) const { ToolMgr::WriteJson(data, ColorMapData, false); }

int LevelMgr::ChangeLevel(int lv) {
  switch (lv) {
    case 5: return 6;
    case 6: return 5;
    case 8: return 9;
    case 9: return 10;
    case 10: return 14;
    case 13: return 8;
    case 14: return 15;
    case 15: return 13;
    default: return lv;
  }
}

int LevelMgr::GetKthNonParkId(int k) const {
  if (k < 1) return 0;
  // Counted directly: each park id at or below the candidate pushes it one further
  // (parkLevelList is ascending). Saturates rather than overflowing near the largest int.
  long long id = k;
  for (int park : parkLevelList) {
    if (park > id) break;
    ++id;
  }
  return static_cast<int>(std::min<long long>(id, std::numeric_limits<int>::max()));
}

int LevelMgr::GetLevel(int level) const {
  // Indexes outside the kept range are not levels; they play as the first or the last one.
  level = std::clamp(level, 0, BaseInfo::kMaxLevel);
  const int a = level - 10;
  const int parks = static_cast<int>(parkLevelList.size());
  if (a >= 0 && a % 3 == 0) return parkLevelList[static_cast<size_t>((a / 3) % parks)];
  const int k = a < 0 ? level : level - (a / 3 + 1);
  const int c = GetKthNonParkId(k);
  return c < kMapCount ? c : (c - 10) % 60 + 10;
}

std::string LevelMgr::GetMapStr(int lv) {
  struct Road {
    const char* name;
    std::initializer_list<int> levels;
  };
  static const Road roads[] = {
      {"Easy_1", {0, 1, 2}},
      {"Easy_2", {3, 4, 10, 15, 20, 26, 32, 38}},
      {"Easy_3", {5, 6, 14, 19, 21, 27, 33, 39}},
      {"Easy_4", {7, 13, 16, 22, 25, 28, 34}},
      {"Easy_5", {8, 9, 17, 23, 29, 31, 35}},
      {"Easy_6", {11, 12, 18, 24, 30, 36, 37}},
  };
  if (lv >= 40) {
    const int m = (lv + 1 - 40) % 5;
    return m == 0 ? "Easy_6" : "Easy_" + std::to_string(m + 1);
  }
  for (const Road& road : roads)
    if (std::find(road.levels.begin(), road.levels.end(), lv) != road.levels.end()) return road.name;
  // Negative indexes are not levels; they get the first road rather than nothing.
  return "Easy_1";
}

bool LevelMgr::IsDoubleDragon(int lv) const {
  const std::string road = GetMapStr(lv);
  return std::find(doubleDragonMapStrList.begin(), doubleDragonMapStrList.end(), road) != doubleDragonMapStrList.end();
}

void LevelMgr::NextLevel(const MsgArgs& _objs) { levelInfo->NextLevel(_objs.Get<bool>(0)); }

// ---- props --------------------------------------------------------------------------------

void LevelMgr::UseProp(const MsgArgs& _objs) {
  const PropType prop = _objs.Get<PropType>(0);
  const bool use = _objs.Get<bool>(1);
  switch (prop) {
    case PropType::AtkRange: InUseAtkRangeProp = use; break;
    case PropType::Reducer: InUseReducerProp = use; break;
    case PropType::Eliminate:
      if (!use) InUseEliminateProp = false;
      break;
    default: break;
  }
}

void LevelMgr::AddPropUseCount(PropType propType, int count) { levelInfo->ADDPropUseCount(propType, count); }

bool LevelMgr::Tick(bool& inUse, float& time, float maxTime) {
  if (!inUse || !DragonCanMove) return false;
  time += dg::Time::deltaTime();
  if (time < maxTime) return false;
  time = 0;
  inUse = false;
  return true;
}

void LevelMgr::UpdateReducer() {
  if (Tick(InUseReducerProp, reducerTime, MAX_Reducer_TIME))
    Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, false));
}

void LevelMgr::UpdateAtkRange() {
  if (Tick(InUseAtkRangeProp, atkRangeTime, MAX_ATKRANGE_TIME))
    Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::AtkRange, false));
}

// ---- forwards to the level model ------------------------------------------------------------

Varnel::ParkInfo* LevelMgr::CarMoveOut(Varnel::BusInfo& busInfo) {
  return Varnel::LevelMgr::Instance()->CarMoveOut(busInfo);
}
Varnel::ParkInfo* LevelMgr::CarMoveOut(Varnel::BusInfo& busInfo, Varnel::ParkInfo* park) {
  return park ? Varnel::LevelMgr::Instance()->CarMoveOut(busInfo, *park) : CarMoveOut(busInfo);
}
void LevelMgr::BulletAttackDragon(Varnel::PersonInfo& info) { Varnel::LevelMgr::Instance()->BulletAttackDragon(info); }
void LevelMgr::ClearColor(ColorType color, int count) {
  MinusProduct(count);
  // The colour numbers of the battle and of the model are the same numbers.
  Varnel::LevelMgr::Instance()->ClearColor(Varnel::ToModelColor(color), count);
}
void LevelMgr::RefreshPark() { Varnel::LevelMgr::Instance()->RefreshPark(); }
Varnel::BusInfo* LevelMgr::GetCarInfo(int index) { return Varnel::LevelMgr::Instance()->GetCarInfo(index); }
Varnel::ParkInfo* LevelMgr::GetParkInfo(int index) { return levelInfoSR ? levelInfoSR->GetParkInfo(index) : nullptr; }
Varnel::CarParkItemInfo* LevelMgr::GetCarParkInfo(int index) {
  return Varnel::LevelMgr::Instance()->GetCarParkInfo(index);
}
Varnel::TransportInfo* LevelMgr::GetTransprotInfo() { return Varnel::LevelMgr::Instance()->GetTransprotInfo(); }
void LevelMgr::DragonReorder() { Varnel::LevelMgr::Instance()->DragonReorder(); }
void LevelMgr::Revive() { Varnel::LevelMgr::Instance()->Revive(); }

// ---- ball count ---------------------------------------------------------------------------

void LevelMgr::ResetProductCount() {
  CurProductCount = curData ? curData->AllBallCount : 0;
  Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(false));
}

void LevelMgr::MinusProduct(int count) {
  CurProductCount -= count;
  Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(true));
}

float LevelMgr::GetGameProgress() const {
  return static_cast<float>(CurProductCount) / static_cast<float>(curData ? curData->AllBallCount : 0);
}

// ---- free chest ---------------------------------------------------------------------------

bool LevelMgr::CanShowChest() const {
  const int lv = levelInfo ? levelInfo->CurLevel() : 0;
  if (lv == 0) return false;
  return m_chestLevel == 0 || lv >= m_chestLevel + ChestOpenLevel;
}

float LevelMgr::GetChestProgress() { return static_cast<float>(m_chestTime / static_cast<double>(ChestOpenTime)); }

std::string LevelMgr::GetChestTimeStr() {
  const int s = ChestOpenTime - m_chestTime;
  return fmt::format("{:02d}:{:02d}", s / 60, s % 60);
}

void LevelMgr::OpenChest() {
  LevelMgr& mgr = Instance();
  SetChestLevel(mgr.levelInfo ? mgr.levelInfo->CurLevel() : 0);
  SetChestTime(0);
  mgr.AddPropUseCount(PropType::Sort, kChestSort);
  mgr.AddPropUseCount(PropType::AtkRange, kChestAtkRange);
}

void LevelMgr::SetChestTime(int value) {
  // The chest announces itself the moment it fills.
  value = std::clamp(value, 0, ChestOpenTime);
  if (m_chestTime < ChestOpenTime && value >= ChestOpenTime) SoundMgr::Play(SoundNames::Chest);
  m_chestTime = value;
  LocalSave::SetInt(CHEST_TIME_KEY, value);
}

void LevelMgr::SetChestLevel(int value) {
  value = std::clamp(value, 0, BaseInfo::kMaxLevel);
  m_chestLevel = value;
  LocalSave::SetInt(CHEST_OPEN_LEVEL_KEY, value);
}
