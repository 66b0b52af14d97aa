// Reading a material's colour, lighting and blending from a template.
#include "engine/graphics/Material.h"

#include "engine/io/JsonValues.h"

namespace dg {

Material Material::FromJson(const nlohmann::json& j) {
  Material m;
  JsonValues::Read(j, "color", m.color);
  JsonValues::Read(j, "unlit", m.unlit);
  JsonValues::Read(j, "transparent", m.transparent);
  return m;
}

}  // namespace dg
