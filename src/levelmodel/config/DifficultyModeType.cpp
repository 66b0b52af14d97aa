// Names of the difficulty modes.
#include "levelmodel/config/DifficultyModeType.h"

#include <string>

namespace Varnel {

std::string DifficultyModeTypeName(DifficultyModeType mode) {
  auto n = static_cast<int32_t>(mode);
  if (n >= 0 && n <= 9) return "Mode_" + std::to_string(n + 1);
  return std::to_string(n);
}

}  // namespace Varnel
