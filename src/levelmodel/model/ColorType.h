// The level model's colours. The numbers are handed to the battle unchanged, where the same
// number has another name (model Green 4 is the battle's pink).
#pragma once

#include <cstdint>
#include <string_view>

namespace Varnel {

enum class ColorType : int32_t {
  Red = 0,
  Yellow = 1,
  LightBlue = 2,
  Blue = 3,
  Green = 4,
  Purple = 5,
  Pink = 6,
  Brown = 7,
  None = 999,
};

// The enumerator's name ("Red", "None"); the number as text for a value without a name.
std::string_view ColorTypeName(ColorType color);

}  // namespace Varnel
