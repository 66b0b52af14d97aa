// One park (one turret slot): holds at most one car while its seats are filled.
#pragma once

#include <cstdint>

#include "levelmodel/model/BusInfo.h"

namespace Varnel {

class ParkInfo {
 public:
  explicit ParkInfo(int32_t parkIndex = 0) : ParkIndex(parkIndex) {}
  ParkInfo(const ParkInfo&) = delete;
  ParkInfo& operator=(const ParkInfo&) = delete;

  void SetCar(BusInfo* bus) { CarInfo = bus; }
  bool IsUsing() const { return CarInfo != nullptr; }
  // Frees the park when its car has left play.
  void Refresh() {
    if (CarInfo == nullptr || CarInfo->State == BusState::None) CarInfo = nullptr;
  }
  void Unlock() { IsActive = true; }

  int32_t ParkIndex = 0;
  BusInfo* CarInfo = nullptr;  // not owned; none while the park is free
  bool IsActive = true;
};

}  // namespace Varnel
