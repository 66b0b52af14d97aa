// Draws a procedural mesh with a material at its object's transform.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshDesc.h"
#include "engine/scene/Component.h"

namespace dg {

class MeshRenderer : public Component {
  DG_COMPONENT(MeshRenderer)
 public:
  MeshDesc mesh;
  Material material;

  // Reads {"mesh": {"shape": "Box", "size": [x,y,z], "radius", "segments"}, "material": {...}}.
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dg
