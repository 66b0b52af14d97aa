// The tuning presets of the passenger generator, from gentle to hard.
#pragma once

#include <cstdint>
#include <string>

namespace Varnel {

enum class DifficultyModeType : int32_t {
  Mode_1 = 0,
  Mode_2 = 1,
  Mode_3 = 2,
  Mode_4 = 3,
  Mode_5 = 4,
  Mode_6 = 5,
  Mode_7 = 6,
  Mode_8 = 7,
  Mode_9 = 8,
  Mode_10 = 9,
};

// "Mode_1" to "Mode_10"; the number as text outside the enumeration.
std::string DifficultyModeTypeName(DifficultyModeType mode);

}  // namespace Varnel
