#include "engine/graphics/Material.h"

#include "engine/ui/JsonRead.h"

namespace dg {

Material Material::FromJson(const nlohmann::json& j) {
  Material m;
  JsonRead::Read(j, "color", m.color);
  JsonRead::Read(j, "unlit", m.unlit);
  JsonRead::Read(j, "transparent", m.transparent);
  return m;
}

}  // namespace dg
