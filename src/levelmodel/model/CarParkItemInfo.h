// One car park: a single file of cars waiting behind one exit, front car first.
#pragma once

#include <cstdint>
#include <vector>

#include "levelmodel/model/BusInfo.h"

namespace Varnel {

class LevelInfo;

class CarParkItemInfo {
 public:
  CarParkItemInfo() = default;
  CarParkItemInfo(const CarParkItemInfo&) = delete;
  CarParkItemInfo& operator=(const CarParkItemInfo&) = delete;

  // Creates the car park's cars in `config` order at the target car's place (the origin when
  // there is none); the first takes the target's depth, each further one is one deeper.
  void Init(LevelInfo* _levelInfo, std::vector<int32_t> _config, BusInfo* targetBus, int32_t _index);
  // The car at `index`; past the end logs an error and yields none.
  BusInfo* GetCarInfo(int32_t index) const;
  // Waiting cars in front of `busInfo`; all waiting cars when it is not waiting here.
  int32_t ForwardCarCount(const BusInfo* busInfo) const;
  // The configured number of cars, known before the cars exist.
  int32_t GetCarCount() const { return static_cast<int32_t>(config.size()); }

  int32_t CarparkIndex = 0;
  LevelInfo* levelInfo = nullptr;  // the owning level
  std::vector<int32_t> config;
  std::vector<BusInfo*> carInfoList;  // owned by the level
};

}  // namespace Varnel
