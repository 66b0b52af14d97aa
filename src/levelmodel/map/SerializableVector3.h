// A 3-vector as level maps write it: {"x":..,"y":..,"z":..}.
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "levelmodel/map/MapFields.h"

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

template <class BasicJson>
void to_json(BasicJson& j, const SerializableVector3& v) {
  j = BasicJson{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// Missing or null members keep their defaults; anything else that is not a finite number
// throws json::type_error naming the field's path.
template <class BasicJson>
void ReadMapRecord(const BasicJson& j, const std::string& path, SerializableVector3& v) {
  MapFields::RequireObject(j, path);
  v = SerializableVector3{};
  if (auto* m = MapFields::Member(j, "x")) v.x = MapFields::Float(*m, MapFields::Field(path, "x"));
  if (auto* m = MapFields::Member(j, "y")) v.y = MapFields::Float(*m, MapFields::Field(path, "y"));
  if (auto* m = MapFields::Member(j, "z")) v.z = MapFields::Float(*m, MapFields::Field(path, "z"));
}

template <class BasicJson>
void from_json(const BasicJson& j, SerializableVector3& v) {
  ReadMapRecord(j, "", v);
}
