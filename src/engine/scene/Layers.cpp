// The layer name table with its built-in names, and masks from names.
#include "engine/scene/Layers.h"

#include <array>

namespace dg::Layers {

namespace {
// Keeps the layer names in one table, filled with the built-in names on first use, and turns names
// into indices and bit masks. Define changes what later lookups find, but not masks already built.
std::array<std::string, Count>& Names() {
  static std::array<std::string, Count> names = [] {
    std::array<std::string, Count> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void Define(int index, std::string_view name) {
  if (index >= 0 && index < Count) Names()[static_cast<size_t>(index)] = std::string(name);
}

int NameToLayer(std::string_view name) {
  auto& n = Names();
  // Unnamed slots are skipped, and when two layers share a name the lower index wins.
  for (int i = 0; i < Count; ++i)
    if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerToName(int index) {
  return index >= 0 && index < Count ? Names()[static_cast<size_t>(index)] : std::string();
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto name : names) {
    int l = NameToLayer(name);
    // "Water" (4) and "UI" (5) give 16 | 32 = 48. The -1 of an unknown name must not reach the
    // shift.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

}  // namespace dg::Layers
