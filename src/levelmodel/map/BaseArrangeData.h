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

// Missing members keep their defaults; a member of the wrong kind throws json::type_error.
template <class BasicJson>
void from_json(const BasicJson& j, BaseArrangeData& d) {
  d = BaseArrangeData{};
  if (j.contains("Pos")) j.at("Pos").get_to(d.Pos);
  if (j.contains("Scale")) j.at("Scale").get_to(d.Scale);
  if (j.contains("RotationY")) j.at("RotationY").get_to(d.RotationY);
}
