// The battle colours as the chains show them: the shared names and palette, and the colour
// symbol drawn on each ball as a glyph.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "levelmodel/map/ColorType.h"

namespace DragonColors {

inline constexpr int kCount = 8;

// "blue" ... "yellow"; "None" for anything else.
std::string_view Name(ColorType c);
dg::Color Of(ColorType c);
// The symbol of the colour as one glyph (circle, square, triangle, diamond, heart, star, plus,
// hexagon); empty for None.
std::string_view Symbol(ColorType c);
bool IsColor(ColorType c);

}  // namespace DragonColors
