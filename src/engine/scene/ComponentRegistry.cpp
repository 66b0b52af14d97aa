// The name-to-factory table behind creating components from templates.
#include "engine/scene/ComponentRegistry.h"

#include <map>
#include <string>

namespace dg::ComponentRegistry {

namespace {
// Keeps one factory per type name in a table built on first use, so registration works even during
// static initialization. Registering a name again replaces its factory, and lookups by string_view
// build no temporary string.
std::map<std::string, Factory, std::less<>>& Table() {
  static std::map<std::string, Factory, std::less<>> table;
  return table;
}
}  // namespace

void Register(std::string_view typeName, Factory factory) { Table()[std::string(typeName)] = std::move(factory); }

std::unique_ptr<Component> Create(std::string_view typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : it->second();
}

bool Has(std::string_view typeName) { return Table().find(typeName) != Table().end(); }

}  // namespace dg::ComponentRegistry
