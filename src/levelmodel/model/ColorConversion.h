// The one crossing between the level model's colours and the battle's: the number is handed
// over unchanged, so the model's Green (4) is the battle's pink (4). What the player sees is
// always the battle's colour for the number.
#pragma once

#include <cstdint>

#include "levelmodel/map/ColorType.h"
#include "levelmodel/model/ColorType.h"

namespace Varnel {

constexpr ::ColorType ToBattleColor(ColorType model) { return static_cast<::ColorType>(static_cast<int32_t>(model)); }
constexpr ColorType ToModelColor(::ColorType battle) { return static_cast<ColorType>(static_cast<int32_t>(battle)); }

}  // namespace Varnel
