// One car of a level (one basket): footprint, size, seats, blocking depth and colour.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "levelmodel/model/BusSize.h"
#include "levelmodel/model/BusState.h"
#include "levelmodel/model/ColorType.h"

namespace Varnel {

class BusInfo {
 public:
  explicit BusInfo(std::string uuid);
  BusInfo(const BusInfo&) = delete;
  BusInfo& operator=(const BusInfo&) = delete;

  // Stores the size; the three known sizes also set the seats and the length. Every size
  // resets the empty seats to the seat count.
  void SetSize(BusSize size);
  // Fills one seat; the last one takes the car out of play.
  void Shoot();
  void Clear();

  std::string UUID;
  float Width = 0.7f;
  float Height = 1.0f;
  BusState State = BusState::Idle;
  BusSize Size = static_cast<BusSize>(0);
  bool IsAcitve = true;
  bool IsTransportCar = false;
  bool isCarPark = false;
  int32_t SeatAmount = 0;
  int32_t EmptySeatAmount = 0;
  int32_t Path = 0;
  int32_t CarparkIndex = 0;
  ColorType color = static_cast<ColorType>(0);
  dg::Vector3 pos;
  dg::Quaternion rotation;

  // Position in the owning level's car list (-1 until added); keys the level's path caches.
  int32_t levelIndex = -1;
};

}  // namespace Varnel
