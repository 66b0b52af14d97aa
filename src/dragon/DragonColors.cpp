// Names, palette colours and ball glyphs of the battle colours.
#include "dragon/DragonColors.h"

#include <array>

#include "framework/util/ColorPalette.h"
#include "levelmodel/map/BattleLayout.h"

namespace DragonColors {
namespace {
// Circle, square, triangle, diamond, heart, star, plus, hexagon.
constexpr std::array<std::string_view, kCount> kSymbols{"\u25CF", "\u25A0", "\u25B2", "\u25C6",
                                                        "\u2665", "\u2605", "\u271A", "\u2B22"};
}  // namespace

bool IsColor(ColorType c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < kCount;
}

std::string_view Name(ColorType c) { return BattleLayout::ColorName(c); }

dg::Color Of(ColorType c) { return ColorPalette::Of(static_cast<int>(c)); }

std::string_view Symbol(ColorType c) { return IsColor(c) ? kSymbols[static_cast<size_t>(c)] : ""; }

}  // namespace DragonColors
