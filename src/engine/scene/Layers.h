// Named physics/render layers (0..31) and masks built from their names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dg {

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Count = 32;

// Gives layer `index` a name; later lookups by that name find it.
void Define(int index, std::string_view name);
// -1 when no layer has that name.
int NameToLayer(std::string_view name);
std::string LayerToName(int index);
// Bit mask of the named layers; unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
inline constexpr uint32_t All = 0xFFFFFFFFu;
}  // namespace Layers

}  // namespace dg
