// Car park setup and queries.
#include "levelmodel/model/CarParkItemInfo.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "levelmodel/model/LevelInfo.h"

namespace Varnel {

// Builds a park's file of cars inside the owning level and answers queries about it. Init must run
// first, since it stores the level and fills the list the queries walk; the list only points at
// cars the level created. The front car stays at index 0 even after it has left, so the queries go
// by state rather than by removal.
void CarParkItemInfo::Init(LevelInfo* _levelInfo, std::vector<int32_t> _config, BusInfo* targetBus, int32_t _index) {
  levelInfo = _levelInfo;
  config = std::move(_config);
  CarparkIndex = _index;
  int32_t a = targetBus ? levelInfo->GetPath(*targetBus) : 1;
  for (size_t idx = 0; idx < config.size(); ++idx) {
    BusInfo& car = levelInfo->CreateBus(fmt::format("Carpark_{0}_{1}", levelInfo->LevelID, idx));
    car.SetSize(static_cast<BusSize>(config[idx]));
    car.CarparkIndex = _index;
    if (targetBus) {
      car.pos = targetBus->pos;
      car.rotation = targetBus->rotation;
    }
    carInfoList.push_back(&car);
    levelInfo->SetCarInfo(car, false);
    car.isCarPark = true;
    // With a target at depth 3 the cars get 3, 4, 5.
    car.Path = SaturatingAdd(a, static_cast<int32_t>(idx));
  }
}

BusInfo* CarParkItemInfo::GetCarInfo(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= carInfoList.size()) {
    dg::Log::Error("车库获取车辆超出索引");
    return nullptr;
  }
  return carInfoList[static_cast<size_t>(index)];
}

int32_t CarParkItemInfo::ForwardCarCount(const BusInfo* busInfo) const {
  int32_t count = 0;
  for (const BusInfo* car : carInfoList) {
    if (car->State != BusState::Idle || !car->IsAcitve) continue;
    // A car that is not waiting was skipped above, so it never stops the count.
    if (car == busInfo) break;
    ++count;
  }
  return count;
}

}  // namespace Varnel
