// One colour range of a level: from Start to End percent of the car list, the colours at
// 1-based positions Range[0] to Range[1] of ColorData::SortColor.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnel {

struct CarColorRange {
  int32_t Start = 0;
  int32_t End = 0;
  std::vector<int32_t> Range;

  bool operator==(const CarColorRange&) const = default;

  // Reads a `carColor` entry [start, end, range]; the range may be a JSON array or a string
  // holding one. Nullopt (and the reason in `error`) when the entry is not of that shape.
  static std::optional<CarColorRange> FromEntry(const std::vector<nlohmann::json>& entry, std::string* error);
};

}  // namespace Varnel
