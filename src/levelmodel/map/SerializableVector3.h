// A 3-vector as level maps write it: {"x":..,"y":..,"z":..}.
#pragma once

#include "engine/math/Vector3.h"

struct SerializableVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr SerializableVector3() = default;
  constexpr SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr SerializableVector3(const dg::Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit on purpose

  constexpr operator dg::Vector3() const { return {x, y, z}; }  // NOLINT: implicit on purpose
  constexpr bool operator==(const SerializableVector3&) const = default;
};

// Missing members keep their defaults; a member of the wrong kind throws json::type_error.
template <class BasicJson>
void to_json(BasicJson& j, const SerializableVector3& v) {
  j = BasicJson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

template <class BasicJson>
void from_json(const BasicJson& j, SerializableVector3& v) {
  v = SerializableVector3{};
  if (j.contains("x")) j.at("x").get_to(v.x);
  if (j.contains("y")) j.at("y").get_to(v.y);
  if (j.contains("z")) j.at("z").get_to(v.z);
}
