// Registering mesh renderers for drawing, and reading their mesh and material from templates.
#include "engine/graphics/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"

namespace dg {

// Lists the component in the render world only between OnEnable and OnDisable, and fills its mesh
// and material from a template. The mesh is only described here; it gets its handle when the
// frame's records are built.
void MeshRenderer::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void MeshRenderer::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void MeshRenderer::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("mesh"); it != j.end()) {
    if (auto s = it->find("shape"); s != it->end()) {
      // An unknown name is logged and leaves the shape as it was.
      auto shape = MeshDesc::ShapeFromName(s->get<std::string>());
      if (shape) mesh.shape = *shape;
      else Log::Error("MeshRenderer: unknown mesh shape \"" + s->get<std::string>() + "\"");
    }
    // Needs three numbers; a shorter array throws from at().
    if (auto s = it->find("size"); s != it->end())
      mesh.size = {s->at(0).get<float>(), s->at(1).get<float>(), s->at(2).get<float>()};
    JsonValues::Read(*it, "radius", mesh.radius);
    JsonValues::Read(*it, "segments", mesh.segments);
  }
  // Replaces the whole material, so keys left out return to their defaults, while keys left out of
  // "mesh" keep their current values.
  if (auto it = j.find("material"); it != j.end()) material = Material::FromJson(*it);
}

}  // namespace dg
