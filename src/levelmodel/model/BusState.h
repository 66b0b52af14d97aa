// Where a car is in its life: waiting, in a park being filled, or gone.
#pragma once

#include <cstdint>

namespace Varnel {

enum class BusState : int32_t {
  None = 0,    // left play: all seats filled
  Idle = 1,    // standing at its place, may still be blocked
  Move = 2,    // named, never entered
  InPark = 3,  // standing in a park and being filled
};

}  // namespace Varnel
