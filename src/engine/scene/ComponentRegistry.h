// Component types by name, so that prefabs can create them from data.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace dg::ComponentRegistry {

using Factory = std::function<std::unique_ptr<Component>()>;

// Registers (or replaces) the factory for a type name.
void Register(std::string_view typeName, Factory factory);
template <class T>
void Register() {
  Register(T::kTypeName, [] { return std::make_unique<T>(); });
}
// A new component of that type, or null when the name is unknown.
std::unique_ptr<Component> Create(std::string_view typeName);
bool Has(std::string_view typeName);

}  // namespace dg::ComponentRegistry
