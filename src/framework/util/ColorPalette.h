// The eight colours of baskets, turrets, bullets and balls, indexed by the colour's number:
// each differs in hue and in lightness, so the set also parts in greyscale.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"

namespace ColorPalette {

inline constexpr std::array<uint32_t, 8> kRgb = {0x2E6FD8, 0x8B5A2B, 0x3FA34D, 0xF08A24,
                                                 0xF06BB5, 0x7B3FC4, 0xD7263D, 0xF6D02F};

// The colour of number `index`; white for anything else.
inline dg::Color Of(int index) {
  const uint32_t rgb = index >= 0 && index < 8 ? kRgb[static_cast<size_t>(index)] : 0xFFFFFFu;
  return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
          static_cast<float>(rgb & 255) / 255.0f, 1};
}

}  // namespace ColorPalette
