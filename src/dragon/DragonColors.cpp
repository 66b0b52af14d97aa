#include "dragon/DragonColors.h"

#include <array>

namespace DragonColors {
namespace {
struct Entry {
  std::string_view name;
  const char* hex;
  std::string_view symbol;
};
constexpr std::array<Entry, kCount> kEntries{{
    {"blue", "#2E6FD8", "\u25CF"},
    {"brown", "#8B5A2B", "\u25A0"},
    {"green", "#3FA34D", "\u25B2"},
    {"orange", "#F08A24", "\u25C6"},
    {"pink", "#F06BB5", "\u2665"},
    {"purple", "#7B3FC4", "\u2605"},
    {"red", "#D7263D", "\u271A"},
    {"yellow", "#F6D02F", "\u2B22"},
}};
}  // namespace

bool IsColor(ColorType c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < kCount;
}

std::string_view Name(ColorType c) { return IsColor(c) ? kEntries[static_cast<size_t>(c)].name : "None"; }

dg::Color Of(ColorType c) {
  if (!IsColor(c)) return dg::Color::white();
  return dg::Color::FromHex(kEntries[static_cast<size_t>(c)].hex).value_or(dg::Color::white());
}

std::string_view Symbol(ColorType c) { return IsColor(c) ? kEntries[static_cast<size_t>(c)].symbol : ""; }

}  // namespace DragonColors
