// The conveyor: the cars it delivers, in delivery order.
#pragma once

#include <cstdint>
#include <vector>

#include "levelmodel/model/BusInfo.h"

namespace Varnel {

class LevelInfo;

class TransportInfo {
 public:
  TransportInfo() = default;
  TransportInfo(const TransportInfo&) = delete;
  TransportInfo& operator=(const TransportInfo&) = delete;

  void Init(LevelInfo* _levelInfo, std::vector<int32_t> _config);
  // Creates one car per `config` entry; conveyor cars stay at the origin with depth 99.
  void CreateCarInfo();
  // The car at `index`; past the end logs an error and yields none.
  BusInfo* GetCarInfo(int32_t index) const;
  int32_t GetCarCount() const { return static_cast<int32_t>(config.size()); }

  std::vector<int32_t> config;
  int32_t currentCarAmount = 0;
  std::vector<BusInfo*> carInfoList;  // owned by the level
  LevelInfo* levelInfo = nullptr;     // the owning level
};

}  // namespace Varnel
