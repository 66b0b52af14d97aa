// The level model's scene-component manager: loads the level configuration documents, builds a
// level model from a level map, and forwards the battle's play events to the current level.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "levelmodel/config/LevelConfig.h"
#include "levelmodel/core/SingletonMonoBehavior.h"
#include "levelmodel/map/LayerTypeData.h"
#include "levelmodel/model/CreateDragonEvent.h"
#include "levelmodel/model/LevelInfo.h"

namespace Varnel {

class LevelMgr : public SingletonMonoBehavior<LevelMgr> {
  DG_COMPONENT(LevelMgr)

 public:
  // Loads "refdata/LevelConfig" and "refdata/theme0". A document that is missing or does not
  // parse is logged and stays unset; lookups then log and give an empty configuration.
  void Init();
  // The configuration named for the level id by theme0's "values"; an empty configuration
  // (and a logged error) when an entry is missing. A visit (the level index a map is played
  // at) that theme0's optional "visits" ([level index, key] pairs) names takes that key
  // instead, so a map that comes back can weigh differently on its return.
  LevelConfig GetLevelConfig(int32_t levelID, std::optional<int32_t> visit = std::nullopt) const;
  // Why the level id (at that visit) has no configuration (the documents are missing or
  // damaged, or hold no entry for it); nullopt when it has one. Nothing is logged.
  std::optional<std::string> LevelConfigProblem(int32_t levelID, std::optional<int32_t> visit = std::nullopt) const;
  // The map document (under "Refjson/") a level id is played on at a visit: the one theme0's
  // "visits" entry names as its third member ([level index, key, "LevelMap_10_at81"]), so that a
  // map that comes back can be a new board, else "LevelMap_<level id>".
  std::string MapDocument(int32_t levelID, std::optional<int32_t> visit = std::nullopt) const;
  // Builds the model of a level map and makes it the current level. `levelID` is the map id,
  // `visit` the level index it is played at.
  std::shared_ptr<LevelInfo> LoadLevel(const LayerTypeData& layerTypeData, int32_t levelID, bool doubleDragon,
                                       std::optional<int32_t> visit = std::nullopt);

  // Forwards to the current level; without one they log an error and do nothing.
  ParkInfo* CarMoveOut(BusInfo& busInfo);
  ParkInfo* CarMoveOut(BusInfo& busInfo, ParkInfo& park);
  void BulletShoot(BusInfo& busInfo);
  void BulletAttackDragon(PersonInfo& info);
  void ClearColor(ColorType color, int32_t count);
  void RefreshPark();
  BusInfo* GetCarInfo(int32_t index);
  CarParkItemInfo* GetCarParkInfo(int32_t index);
  TransportInfo* GetTransprotInfo();
  void DragonReorder();
  void Revive();

  CreateDragonEvent CreateDragon;
  std::shared_ptr<LevelInfo> curLevelInfo;
  nlohmann::json levelIndexDic;    // null until loaded
  nlohmann::json levelConfigData;  // null until loaded

 private:
  LevelInfo* Current(const char* operation);
};

}  // namespace Varnel
