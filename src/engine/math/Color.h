// RGBA colour with float channels in [0, 1].
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dg {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // Parses "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt on anything else.
  static std::optional<Color> FromHex(std::string_view hex);
  // "#RRGGBBAA" in upper case.
  std::string ToHex() const;
  static Color Lerp(const Color& a, const Color& b, float t);

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace dg
