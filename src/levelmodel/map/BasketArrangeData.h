// One basket of a level map: its placement, size and (once the level is coloured) colour.
#pragma once

#include <cstdint>

#include "levelmodel/map/BaseArrangeData.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/map/ScaleType.h"

struct BasketArrangeData : BaseArrangeData {
  ::ScaleType ScaleType = ::ScaleType::Small;
  ::ColorType ColorType = ::ColorType::blue;

  bool operator==(const BasketArrangeData&) const = default;
};

// Enumerations are written as their numbers.
template <class BasicJson>
void to_json(BasicJson& j, const BasketArrangeData& d) {
  to_json(j, static_cast<const BaseArrangeData&>(d));
  j["ScaleType"] = static_cast<int32_t>(d.ScaleType);
  j["ColorType"] = static_cast<int32_t>(d.ColorType);
}

// Missing or null members keep their defaults; a member of the wrong kind, a size other than
// 4, 6 or 10 and a colour other than 0..7 or 999 throw json::type_error naming the path.
template <class BasicJson>
void ReadMapRecord(const BasicJson& j, const std::string& path, BasketArrangeData& d) {
  ReadMapRecord(j, path, static_cast<BaseArrangeData&>(d));
  d.ScaleType = ::ScaleType::Small;
  d.ColorType = ::ColorType::blue;
  if (auto* m = MapFields::Member(j, "ScaleType")) {
    const std::string at = MapFields::Field(path, "ScaleType");
    const int32_t v = MapFields::Int(*m, at);
    if (v != 4 && v != 6 && v != 10) MapFields::Fail<BasicJson>(at, "must be 4, 6 or 10");
    d.ScaleType = static_cast<::ScaleType>(v);
  }
  if (auto* m = MapFields::Member(j, "ColorType")) d.ColorType = ReadMapColor(*m, MapFields::Field(path, "ColorType"));
}

template <class BasicJson>
void from_json(const BasicJson& j, BasketArrangeData& d) {
  ReadMapRecord(j, "", d);
}
