// Reading engine values from prefab settings: 2D vectors as [x, y] or {"x":..,"y":..}, 3D
// vectors as [x, y, z] or {"x":..,"y":..,"z":..}, colours as [r, g, b(, a)], {"r":..} or
// "#RRGGBB(AA)". A value of the wrong kind throws nlohmann::json::exception, as component
// settings do.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dg::JsonValues {

inline Vector2 ToVector2(const nlohmann::json& j) {
  if (j.is_array()) {
    if (j.size() != 2) throw nlohmann::json::type_error::create(302, "a 2D vector needs two numbers", &j);
    return {j.at(0).get<float>(), j.at(1).get<float>()};
  }
  if (j.is_object()) return {j.value("x", 0.0f), j.value("y", 0.0f)};
  throw nlohmann::json::type_error::create(302, "a vector must be an array or an object", &j);
}

inline Vector3 ToVector3(const nlohmann::json& j) {
  if (j.is_array()) {
    if (j.size() != 3) throw nlohmann::json::type_error::create(302, "a vector needs three numbers", &j);
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
  }
  if (j.is_object()) return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f)};
  throw nlohmann::json::type_error::create(302, "a vector must be an array or an object", &j);
}

inline Color ToColor(const nlohmann::json& j) {
  if (j.is_string()) {
    if (auto c = Color::FromHex(j.get<std::string>())) return *c;
    throw nlohmann::json::type_error::create(302, "not a colour: " + j.get<std::string>(), &j);
  }
  if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4)
      throw nlohmann::json::type_error::create(302, "a colour needs 3 or 4 numbers", &j);
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
            j.size() == 4 ? j.at(3).get<float>() : 1.0f};
  }
  if (j.is_object()) return {j.value("r", 1.0f), j.value("g", 1.0f), j.value("b", 1.0f), j.value("a", 1.0f)};
  throw nlohmann::json::type_error::create(302, "a colour must be a string, an array or an object", &j);
}

// Reads `key` into `out` when present.
template <class T>
void Read(const nlohmann::json& j, std::string_view key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, Vector2>) {
    out = ToVector2(*it);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    out = ToVector3(*it);
  } else if constexpr (std::is_same_v<T, Color>) {
    out = ToColor(*it);
  } else {
    out = it->template get<T>();
  }
}

}  // namespace dg::JsonValues
