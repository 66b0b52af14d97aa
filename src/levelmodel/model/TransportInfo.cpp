// Conveyor setup and queries.
#include "levelmodel/model/TransportInfo.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "levelmodel/model/LevelInfo.h"

namespace Varnel {

// Turns the conveyor's list of sizes into cars made through the owning level. Init must store the
// level and the config before CreateCarInfo runs, since that reads both. Cars are added in config
// order, so an index means the same in both lists.
void TransportInfo::Init(LevelInfo* _levelInfo, std::vector<int32_t> _config) {
  levelInfo = _levelInfo;
  config = std::move(_config);
  currentCarAmount = static_cast<int32_t>(config.size());
  CreateCarInfo();
}

void TransportInfo::CreateCarInfo() {
  for (size_t idx = 0; idx < config.size(); ++idx) {
    // The position keeps names apart within a level: the first car of level 3 is Transport_3_0.
    BusInfo& car = levelInfo->CreateBus(fmt::format("Transport_{0}_{1}", levelInfo->LevelID, idx));
    car.SetSize(static_cast<BusSize>(config[idx]));
    carInfoList.push_back(&car);
    levelInfo->SetCarInfo(car, false);
    car.Path = 99;
    car.IsTransportCar = true;
  }
}

BusInfo* TransportInfo::GetCarInfo(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= carInfoList.size()) {
    dg::Log::Error("传送带获取车辆超出索引");
    return nullptr;
  }
  return carInfoList[static_cast<size_t>(index)];
}

}  // namespace Varnel
