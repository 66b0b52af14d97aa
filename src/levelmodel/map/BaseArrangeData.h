// Placement of one thing on the board: position, scale and heading about the vertical axis.
#pragma once

#include "levelmodel/map/SerializableVector3.h"

struct BaseArrangeData {
  SerializableVector3 Pos;
  SerializableVector3 Scale;
  float RotationY = 0;  // degrees

  bool operator==(const BaseArrangeData&) const = default;
};

template <class BasicJson>
void to_json(BasicJson& j, const BaseArrangeData& d) {
  j = BasicJson::object();
  j["Pos"] = d.Pos;
  j["Scale"] = d.Scale;
  j["RotationY"] = d.RotationY;
}

// Missing or null members keep their defaults; a member of the wrong kind throws
// json::type_error naming the field's path.
template <class BasicJson>
void ReadMapRecord(const BasicJson& j, const std::string& path, BaseArrangeData& d) {
  MapFields::RequireObject(j, path);
  d = BaseArrangeData{};
  if (auto* m = MapFields::Member(j, "Pos")) ReadMapRecord(*m, MapFields::Field(path, "Pos"), d.Pos);
  if (auto* m = MapFields::Member(j, "Scale")) ReadMapRecord(*m, MapFields::Field(path, "Scale"), d.Scale);
  if (auto* m = MapFields::Member(j, "RotationY"))
    d.RotationY = MapFields::Float(*m, MapFields::Field(path, "RotationY"));
}

template <class BasicJson>
void from_json(const BasicJson& j, BaseArrangeData& d) {
  ReadMapRecord(j, "", d);
}
