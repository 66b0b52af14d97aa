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

// Missing members keep their defaults; a member of the wrong kind throws json::type_error.
template <class BasicJson>
void from_json(const BasicJson& j, BasketArrangeData& d) {
  d = BasketArrangeData{};
  from_json(j, static_cast<BaseArrangeData&>(d));
  if (j.contains("ScaleType")) d.ScaleType = static_cast<::ScaleType>(j.at("ScaleType").template get<int32_t>());
  if (j.contains("ColorType")) d.ColorType = static_cast<::ColorType>(j.at("ColorType").template get<int32_t>());
}
