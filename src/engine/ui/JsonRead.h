// Reads the small value types of UI properties from prefab JSON: [x, y] arrays or {"x":..} objects.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace dg::JsonRead {

inline Vector2 ToVector2(const nlohmann::json& j) {
  if (j.is_array()) return {j.at(0).get<float>(), j.at(1).get<float>()};
  return {j.value("x", 0.0f), j.value("y", 0.0f)};
}

// "#RRGGBB(AA)" text, [r, g, b, a] or {"r":..}; a bad hex text throws like any wrong-kind value.
inline Color ToColor(const nlohmann::json& j) {
  if (j.is_string()) {
    auto c = Color::FromHex(j.get<std::string>());
    if (!c) throw nlohmann::json::type_error::create(302, "not a colour: " + j.get<std::string>(), &j);
    return *c;
  }
  if (j.is_array()) return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f};
  return {j.value("r", 1.0f), j.value("g", 1.0f), j.value("b", 1.0f), j.value("a", 1.0f)};
}

template <class T>
void Read(const nlohmann::json& j, std::string_view key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, Vector2>) {
    out = ToVector2(*it);
  } else if constexpr (std::is_same_v<T, Color>) {
    out = ToColor(*it);
  } else {
    out = it->template get<T>();
  }
}

}  // namespace dg::JsonRead
