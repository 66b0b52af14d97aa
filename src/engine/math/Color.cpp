// Hex colour parsing and printing, and colour blending.
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace dg {

namespace {
// Converts colours between hex text and float channels, one digit pair per channel scaled by 255,
// and blends two colours channel by channel.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  int d[8];
  // Stops at the eight slots of d; longer text is turned away by the length check below.
  for (size_t i = 0; i < hex.size() && i < 8; ++i) {
    d[i] = HexDigit(hex[i]);
    if (d[i] < 0) return std::nullopt;
  }
  // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and F becomes 255.
  if (hex.size() == 3)
    return Color(static_cast<float>(d[0] * 17) / 255.0f, static_cast<float>(d[1] * 17) / 255.0f,
                 static_cast<float>(d[2] * 17) / 255.0f, 1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  auto byte = [&](int i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
  return Color(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f);
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits, so buf fits exactly; 0.5 gives 127.5, rounds to 128
  // and prints as 80.
  auto to255 = [](float v) { return static_cast<unsigned>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", to255(r), to255(g), to255(b), to255(a));
  return buf;
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
  t = Mathf::Clamp01(t);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace dg
