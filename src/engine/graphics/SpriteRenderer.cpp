#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/ui/JsonRead.h"
#include "engine/ui/SpriteRef.h"

namespace dg {

void SpriteRenderer::OnEnable() { Engine::Current().Service<RenderWorld>().Add(this); }
void SpriteRenderer::OnDisable() { Engine::Current().Service<RenderWorld>().Remove(this); }

void SpriteRenderer::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("sprite"); it != j.end()) sprite = SpriteRef::Resolve(it->get<std::string>());
  JsonRead::Read(j, "color", color);
  JsonRead::Read(j, "size", size);
  JsonRead::Read(j, "sortingOrder", sortingOrder);
}

}  // namespace dg
