// Reading and writing level configuration documents.
#include "levelmodel/config/LevelConfig.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Varnel {

namespace {

// How deep T's lists of ints nest: int 0, list 1, list of lists 2.
template <class T>
constexpr int kIntLevels = 0;
template <class T>
constexpr int kIntLevels<std::vector<T>> = kIntLevels<T> + 1;

// Every number where T holds ints must fit an int: converting a larger one (or 1e76) is
// undefined. Fractions read as their whole part, as before. Deeper lists than T are left to
// get_to, which refuses them.
void RequireIntRange(const nlohmann::json& v, const std::string& path, int levels) {
  if (v.is_array()) {
    if (levels == 0) return;
    for (size_t i = 0; i < v.size(); ++i) RequireIntRange(v[i], path + "[" + std::to_string(i) + "]", levels - 1);
    return;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!(d > -2147483649.0 && d < 2147483648.0))
      throw nlohmann::json::type_error::create(302, path + " is out of range for a whole number", nullptr);
  } else if (v.is_number_integer() &&
             (v.is_number_unsigned() ? v.get<uint64_t>() > INT32_MAX
                                     : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)) {
    throw nlohmann::json::type_error::create(302, path + " is out of range for a whole number", nullptr);
  }
}

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if constexpr (!std::is_same_v<T, std::vector<std::vector<nlohmann::json>>>) RequireIntRange(*it, key, kIntLevels<T>);
  it->get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& j, LevelConfig& c) {
  c = LevelConfig{};
  Read(j, "carColor", c.carColor);
  Read(j, "carWeight", c.carWeight);
  Read(j, "parkingWeight", c.parkingWeight);
  Read(j, "sortWeight", c.sortWeight);
  Read(j, "limitRank", c.limitRank);
  Read(j, "hardPoints", c.hardPoints);
  Read(j, "moveSpeed", c.moveSpeed);
  Read(j, "item", c.item);
  Read(j, "addSpeed", c.addSpeed);
  Read(j, "transport", c.transport);
  Read(j, "carpark", c.carpark);
  Read(j, "dragonCount", c.dragonCount);
}

void to_json(nlohmann::json& j, const LevelConfig& c) {
  j = nlohmann::json{{"carColor", c.carColor},     {"carWeight", c.carWeight}, {"parkingWeight", c.parkingWeight},
                     {"sortWeight", c.sortWeight}, {"limitRank", c.limitRank}, {"hardPoints", c.hardPoints},
                     {"moveSpeed", c.moveSpeed},   {"item", c.item},           {"addSpeed", c.addSpeed},
                     {"transport", c.transport},   {"carpark", c.carpark},     {"dragonCount", c.dragonCount}};
}

}  // namespace Varnel
