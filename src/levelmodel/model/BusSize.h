// A car's size class; it sets the car's seats and footprint length.
#pragma once

#include <cstdint>

namespace Varnel {

enum class BusSize : int32_t {
  Little = 1,  // 4 seats, length 0.7
  Middle = 2,  // 6 seats, length 1.05
  Big = 3,     // 10 seats, length 1.5
};

}  // namespace Varnel
