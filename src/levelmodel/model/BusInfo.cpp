// Car operations.
#include "levelmodel/model/BusInfo.h"

#include <utility>

namespace Varnel {

// Keeps a car's seats and its in-play flags in step: SetSize empties the seats, Shoot fills them
// one by one, and the last leaves the same state as Clear.
BusInfo::BusInfo(std::string uuid) : UUID(std::move(uuid)) {}

void BusInfo::SetSize(BusSize size) {
  Size = size;
  switch (size) {
    case BusSize::Little:
      SeatAmount = 4;
      Height = 0.7f;
      break;
    case BusSize::Middle:
      SeatAmount = 6;
      Height = 1.05f;
      break;
    case BusSize::Big:
      SeatAmount = 10;
      Height = 1.5f;
      break;
    default: break;  // an unknown size keeps seats and length
  }
  EmptySeatAmount = SeatAmount;
}

void BusInfo::Shoot() {
  --EmptySeatAmount;
  // A car with no seats drops to -1 here and is put back to 0.
  if (EmptySeatAmount <= 0) {
    State = BusState::None;
    IsAcitve = false;
    EmptySeatAmount = 0;
  }
}

void BusInfo::Clear() {
  State = BusState::None;
  IsAcitve = false;
}

}  // namespace Varnel
